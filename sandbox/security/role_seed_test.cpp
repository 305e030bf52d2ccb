/*
 * Checks the seeded roles from the outside, through the context the server answers for each demo
 * account. One table fixes the rights, role and screen decisions of nine accounts, a second fixes
 * single actions inside screens, and two further tests cover applying the seed again and a
 * platform administrator in two organizations. Expected values are written out here and not read
 * from roleSeeds, so a change to the seed table shows up as a failure until it is confirmed here
 * as well.
 */
#include "sandbox/security/security_test_support.h"

#include "sandbox/security/role_seed.h"

namespace nuvra::sandbox::security {
namespace {

using namespace testsupport;

// What each demo account could do before roles lived in the security
// store; the seed must keep it.
struct Expected {
    // Printed with a failed check, since the loop would otherwise not tell which account went
    // wrong.
    const char* name;
    QString user;
    QString role;
    // A JSON array compares element by element, so the rights must match in order as well as in
    // content. For the laboratory roles this means the eight viewing rights first, then the role's
    // own.
    Json permissions;
    // True only for the organization administrator among these rows, whose rights are the single
    // "*".
    bool bypass;
    // Pairs of screen and decision. Screens left out of a row are not checked, so the list names
    // the ones that tell the roles apart.
    std::vector<std::pair<const char*, const char*>> decisions;
};

TEST_F(SecurityStandIn, TheSeedKeepsEachDemoAccountsRightsAndScreenDecisions) {
    // The DENY entries carry as much weight as the ALLOW ones. Technician, director and viewer all
    // hold laboratory.test_definition.view, yet LAB_DYNAMIC_TEST_BUILDER is denied to them,
    // because their seeds list it among the denied screens. LAB_REPORT_BUILDER shows the other
    // case: it opens for the director, who holds laboratory.report.template, and stays shut for
    // the technician and the viewer, who do not.
    const std::vector<Expected> rows = {
        {"organization administrator",
         users::admin,
         QStringLiteral("ORG_ADMIN"),
         Json::array({"*"}),
         true,
         {{"platform.my_work", "ALLOW"},
          {"platform.notifications", "ALLOW"},
          {"platform.support.create", "ALLOW"},
          {"platform.notifications_admin", "ALLOW"},
          {"enterprise_admin", "ALLOW"}}},
        {"facility administrator",
         users::labAdmin,
         QStringLiteral("FACILITY_ADMIN"),
         Json::array({"laboratory.dashboard.view",
                      "laboratory.report.view",
                      "laboratory.request.view",
                      "laboratory.sample.view",
                      "laboratory.collection_visit.view",
                      "laboratory.test.view",
                      "laboratory.result.view",
                      "laboratory.test_definition.view",
                      "laboratory.request.create",
                      "laboratory.request.update",
                      "laboratory.request.cancel",
                      "laboratory.sample.register",
                      "laboratory.sample.receive",
                      "laboratory.sample.accept",
                      "laboratory.sample.reject",
                      "laboratory.sample.retain",
                      "laboratory.sample.consume",
                      "laboratory.sample.dispose",
                      "laboratory.sample.destructive_override",
                      "laboratory.collection_visit.schedule",
                      "laboratory.collection_visit.transition",
                      "laboratory.test.execute",
                      "laboratory.result.enter",
                      "laboratory.result.verify",
                      "laboratory.result.approve",
                      "laboratory.result.report",
                      "laboratory.test_definition.create",
                      "laboratory.test_definition.update",
                      "laboratory.test_definition.publish",
                      "laboratory.test_definition.retire",
                      "laboratory.report.template",
                      "platform.semantic_query.publish",
                      "assignments.task.create",
                      "assignments.task.assign",
                      "facility.manage"}),
         false,
         {{"platform.my_work", "ALLOW"},
          {"LAB_COMMAND_CENTER", "ALLOW"},
          {"LAB_REQUESTS", "ALLOW"},
          {"LAB_SAMPLES", "ALLOW"},
          {"LAB_COLLECTION_VISITS", "ALLOW"},
          {"LAB_TEST_WORKLIST", "ALLOW"},
          {"LAB_RESULTS", "ALLOW"},
          {"LAB_REPORTS", "ALLOW"},
          {"LAB_TEST_CATALOG", "ALLOW"},
          {"LAB_DYNAMIC_TEST_BUILDER", "ALLOW"},
          {"LAB_REPORT_BUILDER", "ALLOW"},
          {"platform.notifications_admin", "DENY"},
          {"enterprise_admin", "DENY"}}},
        {"laboratory technician",
         users::technician,
         QStringLiteral("LAB_TECHNICIAN"),
         Json::array({"laboratory.dashboard.view", "laboratory.report.view", "laboratory.request.view", "laboratory.sample.view",
                      "laboratory.collection_visit.view", "laboratory.test.view", "laboratory.result.view",
                      "laboratory.test_definition.view", "laboratory.request.create", "laboratory.sample.register",
                      "laboratory.sample.receive", "laboratory.sample.accept", "laboratory.sample.reject",
                      "laboratory.test.execute", "laboratory.result.enter", "laboratory.collection_visit.transition",
                      "assignments.task.create"}),
         false,
         {{"platform.my_work", "ALLOW"},
          {"LAB_REQUESTS", "ALLOW"},
          {"LAB_SAMPLES", "ALLOW"},
          {"LAB_RESULTS", "ALLOW"},
          {"LAB_TEST_CATALOG", "ALLOW"},
          {"LAB_DYNAMIC_TEST_BUILDER", "DENY"},
          {"LAB_REPORT_BUILDER", "DENY"},
          {"platform.notifications_admin", "DENY"},
          {"enterprise_admin", "DENY"}}},
        {"laboratory reviewer",
         users::labReviewer,
         QStringLiteral("LAB_REVIEWER"),
         Json::array({"laboratory.dashboard.view", "laboratory.report.view", "laboratory.request.view", "laboratory.sample.view",
                      "laboratory.collection_visit.view", "laboratory.test.view", "laboratory.result.view",
                      "laboratory.test_definition.view", "laboratory.result.verify"}),
         false,
         {{"LAB_RESULTS", "ALLOW"}, {"LAB_DYNAMIC_TEST_BUILDER", "DENY"}, {"enterprise_admin", "DENY"}}},
        {"laboratory director",
         users::labDirector,
         QStringLiteral("LAB_DIRECTOR"),
         Json::array({"laboratory.dashboard.view", "laboratory.report.view", "laboratory.request.view", "laboratory.sample.view",
                      "laboratory.collection_visit.view", "laboratory.test.view", "laboratory.result.view",
                      "laboratory.test_definition.view", "laboratory.result.approve", "laboratory.result.report",
                      "laboratory.sample.destructive_override", "laboratory.report.template"}),
         false,
         // The director approves and issues official reports in the studio, so the report builder is open to them.
         {{"LAB_REPORTS", "ALLOW"}, {"LAB_DYNAMIC_TEST_BUILDER", "DENY"}, {"LAB_REPORT_BUILDER", "ALLOW"}}},
        {"laboratory viewer",
         users::labViewer,
         QStringLiteral("LAB_VIEWER"),
         Json::array({"laboratory.dashboard.view", "laboratory.report.view", "laboratory.request.view", "laboratory.sample.view",
                      "laboratory.collection_visit.view", "laboratory.test.view", "laboratory.result.view",
                      "laboratory.test_definition.view"}),
         false,
         {{"LAB_COMMAND_CENTER", "ALLOW"}, {"LAB_DYNAMIC_TEST_BUILDER", "DENY"}, {"LAB_REPORT_BUILDER", "DENY"}}},
        {"department head",
         users::departmentHead,
         QStringLiteral("DEPARTMENT_HEAD"),
         Json::array({"education.department.manage", "education.timetable.manage", "education.students.import"}),
         false,
         {{"platform.notifications", "ALLOW"},
          {"education.department", "ALLOW"},
          {"education.teacher", "DENY"},
          {"enterprise_admin", "DENY"}}},
        {"teacher",
         users::teacher,
         QStringLiteral("TEACHER"),
         Json::array({"education.sessions.run", "education.roster.view"}),
         false,
         {{"platform.support.create", "ALLOW"}, {"education.teacher", "ALLOW"}, {"education.department", "DENY"}}},
        {"student",
         users::student,
         QStringLiteral("STUDENT"),
         Json::array({"education.attendance.check_in"}),
         false,
         {{"platform.my_work", "ALLOW"}, {"education.student", "ALLOW"}, {"education.teacher", "DENY"}}},
    };
    // The checks are EXPECTs, so one wrong account or screen does not hide the others and a single
    // run reports every difference.
    for (const Expected& row : rows) {
        const Json authorization = contextOf(row.user)["authorization"];
        // Despite its name, active_role_id is expected to hold the role's code, such as
        // LAB_VIEWER, and not the id that roleId returns.
        EXPECT_EQ(authorization["active_role_id"], row.role.toStdString()) << row.name;
        EXPECT_EQ(authorization["effective_permissions"], row.permissions) << row.name;
        EXPECT_EQ(authorization["ui_access"]["bypass"], row.bypass) << row.name;
        for (const auto& [screen, decision] : row.decisions) {
            EXPECT_EQ(authorization["ui_access"]["screens"][screen]["decision"], decision) << row.name << " " << screen;
        }
    }
}

// Opening a screen does not allow everything on it. Two accounts that may both open the same
// screens are compared action by action, so the difference must come from the rights their roles
// carry.
TEST_F(SecurityStandIn, ActionsFollowTheHeldRights) {
    // Both contexts are read once before the loop, which then only compares values.
    const Json facilityAdmin = contextOf(users::labAdmin)["authorization"]["ui_access"]["screens"];
    const Json technician = contextOf(users::technician)["authorization"]["ui_access"]["screens"];
    struct Row {
        const char* screen;
        const char* action;
        bool facilityAdminAllowed;
        bool technicianAllowed;
    };
    // Each row can be traced to the seed table. Both roles hold laboratory.request.create, so
    // "create" is true for both; laboratory.request.cancel is listed for FACILITY_ADMIN alone, so
    // "cancel" is true and then false. Rows with two true values guard against a technician who is
    // refused everything, the mixed ones against one who is allowed too much.
    for (const Row& row : std::vector<Row>{{"LAB_REQUESTS", "create", true, true},
                                           {"LAB_REQUESTS", "update", true, false},
                                           {"LAB_REQUESTS", "cancel", true, false},
                                           {"LAB_SAMPLES", "receive", true, true},
                                           {"LAB_SAMPLES", "dispose", true, false},
                                           {"LAB_COLLECTION_VISITS", "schedule", true, false},
                                           {"LAB_RESULTS", "enter", true, true},
                                           {"LAB_RESULTS", "approve", true, false}}) {
        EXPECT_EQ(facilityAdmin[row.screen]["actions"][row.action]["allowed"], row.facilityAdminAllowed) << row.action;
        EXPECT_EQ(technician[row.screen]["actions"][row.action]["allowed"], row.technicianAllowed) << row.action;
    }
}

// Runs in a fixed order: change a seeded role, add a custom one, make the stored version look old,
// then read. The read has to bring the seeded role back to the table and leave the custom role in
// place.
TEST_F(SecurityStandIn, AChangedSeedIsAppliedAgainWithoutTouchingCustomRoles) {
    signInAs(users::admin);
    const QString teacher = roleId(QStringLiteral("TEACHER"));
    // Cuts TEACHER down to one of its two seeded rights. Without this step the later check would
    // pass even if the seed were never applied again. ASSERT is used because the rest depends on
    // the change having been stored.
    ASSERT_EQ(client
                  .post(QStringLiteral("/api/v1/organizations/security-roles/") + teacher + QStringLiteral("/permissions/"),
                        Json{{"granted_keys", Json::array({"education.roster.view"})}})
                  .status,
              200);
    // EXTRA has no entry in the seed table, so it stands for a role an organization made for
    // itself.
    ASSERT_EQ(client.post(QStringLiteral("/api/v1/organizations/security-roles/"), Json{{"role_code", "EXTRA"}}).status, 201);
    // A new seed version: the store re-applies the table on its next read.
    server.database().setMeta(QStringLiteral("security.seed.") + demo::organizationId, QStringLiteral("older"));
    // Reading the teacher's context is what sets off the new run. Both rights are back, in table
    // order, so the table replaces the earlier edit and is not merged with it.
    EXPECT_EQ(contextOf(users::teacher)["authorization"]["effective_permissions"],
              Json::array({"education.sessions.run", "education.roster.view"}));
    // The context was just read for the teacher, so the administrator signs in again before the
    // roles are looked up.
    signInAs(users::admin);
    // An id that is still found shows that applying the table did not clear out roles it does not
    // know.
    EXPECT_FALSE(roleId(QStringLiteral("EXTRA")).isEmpty());
}

// The same account must be a full administrator in either organization, not just in the one where
// the demo data mostly lives.
TEST_F(SecurityStandIn, ThePlatformAdministratorWorksInBothOrganizations) {
    for (const QString& organization : {demo::organizationId, enterprise::secondOrganizationId}) {
        // The organization goes into the sign-in as well as the query, so session and requested
        // context agree in both rounds.
        signInAs(enterprise::platformAdminId, organization);
        const HttpResult context = client.get(QStringLiteral("/api/v1/identity/context/?organization_id=") + organization);
        // Stops here on a failed answer, whose body need not contain the runtime context read
        // below.
        ASSERT_EQ(context.status, 200);
        const Json authorization = context.json()["runtime_context"]["authorization"];
        EXPECT_EQ(authorization["active_role_id"], "PLATFORM_ADMIN");
        EXPECT_EQ(authorization["ui_access"]["bypass"], true);
        // Both organizations must be offered in both rounds, so working in one does not hide the
        // way to the other.
        EXPECT_EQ(context.json()["runtime_context"]["available_organizations"].size(), 2u);
    }
}

}  // namespace
}  // namespace nuvra::sandbox::security
