#include "sandbox/identity/application_grants.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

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

TEST(ApplicationGrants, AWildcardOpensEveryApplicationAndTheOthersOnlyTheirOwn) {
    EXPECT_TRUE(grantsApplication(QStringLiteral("ORG_ADMIN"), QStringLiteral("teacher")));
    EXPECT_TRUE(grantsApplication(QStringLiteral("STAFF"), QStringLiteral("laboratory")));
    EXPECT_FALSE(grantsApplication(QStringLiteral("STAFF"), QStringLiteral("student")));
    EXPECT_FALSE(grantsApplication(QStringLiteral("TEACHER"), QStringLiteral("laboratory")));
    EXPECT_FALSE(grantsApplication(QStringLiteral("SECURITY_AUDITOR"), QStringLiteral("laboratory")));
    // My Work is everyone's, a role unknown to the seed included.
    EXPECT_TRUE(grantsApplication(QStringLiteral("NO_SUCH_ROLE"), QStringLiteral("platform")));
}

}  // namespace
}  // namespace nuvra::sandbox
