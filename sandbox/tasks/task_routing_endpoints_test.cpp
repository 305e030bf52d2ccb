/*
 * Sends requests to the queue and routing policy endpoints as an admin or a technician and checks
 * the status, the answered record and what the lists show afterwards. A test picks the user with
 * at(), takes a valid body from queue() or policy(), bends a field of it through with() and sends
 * it. list() reads entries back, so a write is also judged by its lasting effect. Codes used
 * within one test must differ unless the clash is the point, since a taken code answers 409 and
 * would hide the status under test.
 */
#include "sandbox/tasks/task_routing_endpoints.h"

#include "sandbox/resource_store.h"
#include "sandbox/tasks/assignment_stand_in_test.h"
#include "sandbox/tasks/task_endpoints.h"
#include "sandbox/user_directory.h"
#include "sandbox/work_groups/work_group_demo_data.h"

#include <gtest/gtest.h>

#include <map>

namespace nuvra::sandbox {
// Named: the folder's tests compile as one unit.
namespace routing_test {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

// Both paths end in a slash; the PATCH requests append an entry's uuid and another slash.
const QString kQueues = QStringLiteral("/api/v1/assignments/queues/");
const QString kPolicies = QStringLiteral("/api/v1/assignments/routing-policies/");
const std::string kLab = demo::laboratoryFacilityId.toStdString();
const std::string kTenant = demo::tenantId.toStdString();
const std::string kOrganization = demo::organizationId.toStdString();
const std::string kGroup = workgroupdemo::collectionTeamId.toStdString();
// Demo queues: the laboratory's reception (active) and its archive desk (inactive).
const std::string kReception = "6f1c2a10-0000-4000-8000-00000000e501";
// A queue that exists but is switched off, so a refusal of it as a target comes from its state and
// not from an unknown uuid.
const std::string kArchive = "6f1c2a10-0000-4000-8000-000000062010";

// The work group data is handed to the base beside the two sets of endpoints because policy()
// targets the demo's collection team by default.
class TaskRoutingStandIn : public tasktest::AssignmentStandIn {
protected:
    TaskRoutingStandIn()
        : AssignmentStandIn({seedWorkGroupDemoData, registerTaskEndpoints, tasks::registerTaskRoutingEndpoints}) {}

    // A wrong status is recorded without ending the test, because a helper that returns a value
    // cannot use the ASSERT macros; the answer's body is printed to explain it.
    Json list(const QString& path) {
        const HttpResult answer = client.get(path);
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        const Json data = answer.json()["data"];
        // Takes both answer shapes: a data object holding its rows under "results", or data that
        // is the row array itself.
        return data.is_object() ? data["results"] : data;
    }
    // The scope type and uuid belong together: a test that passes ORGANIZATION or TENANT must pass
    // that level's id too, as the default uuid is the laboratory's.
    static Json queue(const char* code, std::string scopeType = "FACILITY", std::string scopeUuid = kLab) {
        return Json{{"tenant_id", kTenant}, {"queue_code", code},      {"name", "Desk"},
                    {"description", ""},    {"scope_type", scopeType}, {"scope_uuid", scopeUuid}};
    }
    // The default type and target match each other, so a test that changes the type normally
    // passes a target of that type; a deliberate mismatch is how the 400 rows are made.
    static Json policy(const char* code, const char* type = "WORK_GROUP", std::string target = kGroup) {
        return Json{{"tenant_id", kTenant}, {"policy_code", code},          {"name", "Route"},
                    {"description", ""},    {"strategy", "FIXED_TARGET"},   {"scope_type", "FACILITY"},
                    {"scope_uuid", kLab},   {"target_assignee_type", type}, {"target_assignee_uuid", target},
                    {"precedence", 100},    {"auto_apply", false}};
    }
    // Takes the body by value, so a shared body such as `good` stays valid for later rows, and
    // calls can be nested to change two fields. A key the body lacks is added, which is how the
    // eligibility fields get in.
    static Json with(Json body, const char* key, Json value) {
        body[key] = std::move(value);
        return body;
    }
};

// Guards the seeded data itself: a demo entry added, dropped or moved to another level can fail
// this test without any change to the endpoints.
TEST_F(TaskRoutingStandIn, DemoHasEveryLevelAnAutoApplyPolicyAndEveryTargetNamed) {
    at(users::admin, QString());
    std::set<std::string> queueScopes, policyScopes;
    for (const Json& q : list(kQueues)) queueScopes.insert(q.value("scope_type", ""));
    EXPECT_TRUE(queueScopes.count("ORGANIZATION"));
    int autoApplied = 0;
    for (const Json& p : list(kPolicies)) {
        SCOPED_TRACE(p.value("policy_code", ""));
        policyScopes.insert(p.value("scope_type", ""));
        autoApplied += p.value("auto_apply", false) ? 1 : 0;
        EXPECT_FALSE(p.value("target_display", "").empty());
        // A bare uuid shown as the display text would pass the check for emptiness, so it is ruled
        // out separately.
        EXPECT_NE(p.value("target_display", ""), p.value("target_assignee_uuid", ""));
    }
    // Comparing whole sets demands all three levels and also rejects any further one.
    EXPECT_EQ(policyScopes, (std::set<std::string>{"FACILITY", "ORGANIZATION", "TENANT"}));
    EXPECT_EQ(autoApplied, 1);
}

// The list answers the target's name as it stands, also for a policy
// stored without one; a policy over someone since removed keeps its text.
TEST_F(TaskRoutingStandIn, ListedPoliciesNameTheirPersonOrGroupAsTheyStandNow) {
    // The expected name is read from the directory, not written out, so the test follows the demo
    // user's name.
    const auto technician = server.users().findById(users::technician);
    ASSERT_TRUE(technician.has_value());
    const auto group = server.resources().find(QStringLiteral("work_groups"), workgroupdemo::collectionTeamId,
                                               ResourceScope{demo::tenantId, std::nullopt, std::nullopt, std::nullopt});
    ASSERT_TRUE(group.has_value());
    at(users::admin);
    // Both policies are made before the group is renamed, so a list that merely repeated the text
    // from creation would show the old name for NAMED-G.
    ASSERT_EQ(send("POST", kPolicies, policy("NAMED-U", "USER_ACCOUNT", users::technician.toStdString())).status, 201);
    ASSERT_EQ(send("POST", kPolicies, policy("NAMED-G")).status, 201);
    // The rename goes straight to the store on a copy of the whole document, so no routing
    // endpoint gets a chance to refresh the policies.
    Json renamed = group->document;
    renamed["name"] = "Collectors on the ward";
    server.resources().update(*group, renamed);
    std::map<std::string, std::string> shown;
    for (const Json& p : list(kPolicies)) shown[p.value("policy_code", "")] = p.value("target_display", "");
    EXPECT_EQ(shown["LAB-TESTS-TO-TECHNICIAN"], technician->displayName.toStdString());
    EXPECT_EQ(shown["NAMED-U"], technician->displayName.toStdString());
    EXPECT_EQ(shown["NAMED-G"], "Collectors on the ward");
    // A seeded policy must follow the rename just like the one created above, which shows the name
    // is looked up at listing time.
    EXPECT_EQ(shown["ORG-TESTS-ROTATION"], "Collectors on the ward");
    EXPECT_EQ(shown["SAMPLES-TO-RECEPTION"], "Sample reception");
}

// Separates three refusals: 403 for a missing right or a tenant or scope that is not the caller's,
// 400 for a scope type that does not exist, and 404 for an entry that cannot be found.
TEST_F(TaskRoutingStandIn, WritesNameOnlyTheCallersScopeAndNeedTheManageRight) {
    const Json good = queue("NEW-DESK");
    expectStatuses({
        {"technician creates a queue", users::technician, "POST", kQueues, good, 403},
        {"technician creates a policy", users::technician, "POST", kPolicies, policy("NEW-P"), 403},
        {"technician switches a queue", users::technician, "PATCH", kQueues + QString::fromStdString(kReception) + "/",
         Json{{"is_active", false}}, 403},
        {"another tenant in the body", users::admin, "POST", kQueues, with(good, "tenant_id", "another-tenant"), 403},
        {"a foreign facility", users::admin, "POST", kQueues, with(good, "scope_uuid", "6f1c2a10-0000-4000-8000-0000000000ff"),
         403},
        {"another organization", users::admin, "POST", kQueues, queue("Q", "ORGANIZATION", "another-organization"), 403},
        {"another tenant as scope", users::admin, "POST", kPolicies,
         with(with(policy("P"), "scope_type", "TENANT"), "scope_uuid", "another-tenant"), 403},
        {"an unknown scope type", users::admin, "POST", kQueues, queue("Q", "PLANET", kLab), 400},
        {"an unknown queue", users::admin, "PATCH", kQueues + "6f1c2a10-0000-4000-8000-00000000ffff/", Json{{"is_active", false}},
         404},
        {"an unknown policy", users::admin, "PATCH", kPolicies + "nope/", Json{{"is_active", false}}, 404},
    });
    // The same writes at each of the caller's own levels are taken.
    at(users::admin);
    // This is the very body the technician was refused with. As codes are unique, a 201 here also
    // shows that the refused attempt stored nothing under NEW-DESK.
    EXPECT_EQ(send("POST", kQueues, good).status, 201);
    EXPECT_EQ(send("POST", kQueues, queue("ORG-DESK", "ORGANIZATION", kOrganization)).status, 201);
    EXPECT_EQ(send("POST", kQueues, queue("TENANT-DESK-2", "TENANT", kTenant)).status, 201);
}

TEST_F(TaskRoutingStandIn, CodesAreUniqueInTheTenant) {
    at(users::admin);
    ASSERT_EQ(send("POST", kQueues, queue("DUP-Q")).status, 201);
    // The second queue sits at the tenant while the first sits at the laboratory, so the clash
    // shows that uniqueness spans scopes.
    const HttpResult queueAgain = send("POST", kQueues, queue("DUP-Q", "TENANT", kTenant));
    EXPECT_EQ(queueAgain.status, 409);
    // The demo's reception desk holds that code already.
    EXPECT_EQ(send("POST", kQueues, queue("LAB-RECEPTION")).status, 409);
    ASSERT_EQ(send("POST", kPolicies, policy("DUP-P")).status, 201);
    const HttpResult policyAgain = send("POST", kPolicies, policy("DUP-P"));
    EXPECT_EQ(policyAgain.status, 409);
    // Callers can tell this conflict apart by its code, so the code is pinned exactly while the
    // message only has to contain a phrase.
    EXPECT_EQ(policyAgain.json()["code"], "POLICY_CODE_EXISTS");
    EXPECT_NE(policyAgain.json().value("message", "").find("already exists"), std::string::npos)
        << policyAgain.body.toStdString();
    // Codes are compared as written.
    EXPECT_EQ(send("POST", kPolicies, policy("dup-p")).status, 201);
}

// Each refused row differs from an accepted one in a single respect. T-5 and T-6 use ids that do
// exist, but under the other type, so a lookup that ignored the type would wrongly accept them.
TEST_F(TaskRoutingStandIn, TargetsAndEligibilityNameEntriesOfTheirType) {
    struct Row {
        const char* name;
        Json body;
        int status;
        // Left empty where the exact text is not pinned; an accepted row must then still show some
        // text.
        std::string display;
    };
    const std::string technician = users::technician.toStdString();
    const std::vector<Row> rows{
        {"a work group", policy("T-1"), 201, "Sample Collection Team"},
        {"a user of the tenant", policy("T-2", "USER_ACCOUNT", technician), 201, ""},
        {"an active queue", policy("T-3", "QUEUE", kReception), 201, "Sample reception"},
        {"an inactive queue", policy("T-4", "QUEUE", kArchive), 400, ""},
        {"a user named as a work group", policy("T-5", "WORK_GROUP", technician), 400, ""},
        {"a work group named as a user", policy("T-6", "USER_ACCOUNT", kGroup), 400, ""},
        {"an unknown target type", policy("T-7", "ROBOT", kGroup), 400, ""},
        {"no target", policy("T-8", "WORK_GROUP", ""), 400, ""},
        {"an unknown strategy", with(policy("T-9"), "strategy", "RANDOM"), 400, ""},
        {"a code of spaces", policy("  "), 400, ""},
    };
    at(users::admin);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HttpResult answer = send("POST", kPolicies, row.body);
        // A wrong status ends the whole test, because the checks below read a record that a
        // refused request would not have; the rows after it are not run.
        ASSERT_EQ(answer.status, row.status) << answer.body.toStdString();
        if (row.status != 201) continue;
        const Json stored = answer.json()["data"];
        EXPECT_EQ(stored["target_assignee_uuid"], row.body["target_assignee_uuid"]);
        if (!row.display.empty()) {
            EXPECT_EQ(stored["target_display"], row.display);
        }
        EXPECT_FALSE(stored.value("target_display", "").empty());
    }
    // The eligibility group must exist just as a target must, although a queue may leave the field
    // out altogether, as queue() does.
    EXPECT_EQ(send("POST", kQueues, with(queue("E-1"), "eligibility_workgroup_uuid", "missing")).status, 400);
    const HttpResult eligible = send(
        "POST", kQueues, with(with(queue("E-2"), "eligibility_workgroup_uuid", kGroup), "required_permission_code", "lab.x"));
    ASSERT_EQ(eligible.status, 201) << eligible.body.toStdString();
    EXPECT_EQ(eligible.json()["data"]["eligibility_workgroup_uuid"], kGroup);
    EXPECT_EQ(eligible.json()["data"]["required_permission_code"], "lab.x");
}

TEST_F(TaskRoutingStandIn, CreatedEntriesAreListedAndSwitchedAndAnswerTheStoredRecord) {
    at(users::admin);
    const HttpResult created = send("POST", kQueues, queue("LISTED"));
    ASSERT_EQ(created.status, 201);
    const Json made = created.json()["data"];
    EXPECT_EQ(made["is_active"], true);
    // The sort key must not appear in the answered record.
    EXPECT_FALSE(made.contains("sort_key"));
    const QString path = kQueues + QString::fromStdString(made["uuid"].get<std::string>()) + "/";
    // The switch takes a real boolean and nothing else: a string, a second field beside a valid
    // flag and an empty body are each refused.
    for (const Json& body : {Json{{"is_active", "no"}}, Json{{"is_active", false}, {"name", "Renamed"}}, Json::object()}) {
        SCOPED_TRACE(body.dump());
        EXPECT_EQ(send("PATCH", path, body).status, 400);
    }
    const HttpResult off = send("PATCH", path, Json{{"is_active", false}});
    ASSERT_EQ(off.status, 200) << off.body.toStdString();
    EXPECT_EQ(off.json()["data"]["is_active"], false);
    // The name is still the created one, so the refused body that carried "Renamed" was not
    // applied in part.
    EXPECT_EQ(off.json()["data"]["name"], "Desk");
    bool listedOff = false;
    // Switching off is not deletion: the queue must stay in the list, marked inactive.
    for (const Json& q : list(kQueues)) listedOff = listedOff || (q["queue_code"] == "LISTED" && q["is_active"] == false);
    EXPECT_TRUE(listedOff);

    const HttpResult policyMade = send("POST", kPolicies, with(policy("LISTED-P"), "auto_apply", true));
    ASSERT_EQ(policyMade.status, 201);
    const QString policyPath = kPolicies + QString::fromStdString(policyMade.json()["data"]["uuid"].get<std::string>()) + "/";
    ASSERT_EQ(send("PATCH", policyPath, Json{{"is_active", false}}).status, 200);
    bool policyOff = false;
    for (const Json& p : list(kPolicies)) {
        // The two flags are independent: switching the policy off must leave auto_apply as it was
        // created.
        if (p["policy_code"] == "LISTED-P") policyOff = p["is_active"] == false && p["auto_apply"] == true;
    }
    EXPECT_TRUE(policyOff);
}

}  // namespace routing_test
}  // namespace nuvra::sandbox
