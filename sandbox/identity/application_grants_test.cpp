/*
 * Checks both ways of granting applications: the list derived for each role code, and the answer
 * for a person's access with and without deny rules. The access objects are built by hand from the
 * role seeds, so no server or database is started.
 */
#include "sandbox/identity/application_grants.h"

#include "sandbox/security/role_seed.h"
#include "sandbox/security/security_store.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

// The list is compared as a whole: an extra application fails the test just as a missing one does.
struct GrantCase {
    const char* role;
    QStringList applications;
};

// What every role opened before the grants followed the role seed.
const GrantCase kGrants[] = {
    {"PLATFORM_ADMIN", {QStringLiteral("*")}},
    {"ORG_ADMIN", {QStringLiteral("*")}},
    {"FACILITY_ADMIN", {QStringLiteral("laboratory")}},
    {"LAB_TECHNICIAN", {QStringLiteral("laboratory")}},
    {"LAB_REVIEWER", {QStringLiteral("laboratory")}},
    {"LAB_DIRECTOR", {QStringLiteral("laboratory")}},
    {"LAB_VIEWER", {QStringLiteral("laboratory")}},
    {"MANAGER", {QStringLiteral("laboratory")}},
    {"STAFF", {QStringLiteral("laboratory")}},
    {"DEPARTMENT_HEAD", {QStringLiteral("department")}},
    {"TEACHER", {QStringLiteral("teacher")}},
    {"STUDENT", {QStringLiteral("student")}},
    {"SECURITY_AUDITOR", {}},
    {"NO_SUCH_ROLE", {}},
};

TEST(ApplicationGrants, EachRoleOpensWhatItsSeedRightsOpen) {
    for (const GrantCase& grant : kGrants) {
        EXPECT_EQ(grantedApplications(QString::fromLatin1(grant.role)), grant.applications) << grant.role;
    }
}

// Gives the access a holder of one seed role would have, under the fixed role id "role-1" that the
// deny rule below refers to. A code without a seed leaves the permissions empty.
security::Access accessOfSeed(const char* code) {
    security::Access access;
    for (const security::RoleSeed& seed : security::roleSeeds()) {
        if (seed.code == QLatin1String(code)) access.permissions = seed.permissions;
    }
    access.roleIds = {QStringLiteral("role-1")};
    return access;
}

TEST(ApplicationGrants, TheRightsHeldOpenTheApplicationsWhoseEntryTheyReach) {
    // Without rules the answers rest on the rights alone.
    const security::ScreenRules none;
    EXPECT_TRUE(grantsApplication(accessOfSeed("ORG_ADMIN"), none, QStringLiteral("teacher")));
    EXPECT_TRUE(grantsApplication(accessOfSeed("LAB_TECHNICIAN"), none, QStringLiteral("laboratory")));
    EXPECT_FALSE(grantsApplication(accessOfSeed("LAB_TECHNICIAN"), none, QStringLiteral("student")));
    EXPECT_FALSE(grantsApplication(accessOfSeed("TEACHER"), none, QStringLiteral("laboratory")));
    EXPECT_FALSE(grantsApplication(accessOfSeed("SECURITY_AUDITOR"), none, QStringLiteral("laboratory")));
    // No assignment: nothing but My Work, which is everyone's.
    EXPECT_FALSE(grantsApplication(security::Access{}, none, QStringLiteral("teacher")));
    EXPECT_TRUE(grantsApplication(security::Access{}, none, QStringLiteral("platform")));
}

TEST(ApplicationGrants, ADenyRuleOfAHeldRoleOnTheEntryScreenHoldsTheApplicationBack) {
    security::ScreenRules rules;
    // The rule names role-1, the id that accessOfSeed hands out, so it applies to the first access
    // below.
    rules.roleRules.push_back(Json{{"security_role_id", "role-1"}, {"screen_code", "education.teacher"}, {"rule_type", "DENY"}});
    EXPECT_FALSE(grantsApplication(accessOfSeed("TEACHER"), rules, QStringLiteral("teacher")));
    // Same rights, different role id: the rule belongs to a role this person does not hold, so the
    // application opens again.
    security::Access other = accessOfSeed("TEACHER");
    other.roleIds = {QStringLiteral("role-2")};
    EXPECT_TRUE(grantsApplication(other, rules, QStringLiteral("teacher")));
}

}  // namespace
}  // namespace nuvra::sandbox
