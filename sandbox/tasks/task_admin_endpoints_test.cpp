/*
 * Calls the task administration endpoints over HTTP as different demo users and checks status
 * codes, stored results and the effects of the two automation passes. The fixture registers the
 * ordinary task endpoints next to the administration ones, builds request bodies in the caller's
 * scope and reads lists back, so that writes are judged by what a later read returns. Several
 * expected counts rest on the seeded demo data: the templates, policies and rules, the one due
 * recurrence rule and the one task the SLA pass finds. A change to that data has to be carried
 * over here.
 */
#include "sandbox/tasks/task_admin_endpoints.h"

#include "sandbox/tasks/assignment_stand_in_test.h"
#include "sandbox/tasks/task_endpoints.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace nuvra::sandbox {
namespace {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

// Ends in a slash, and so do the collection paths appended to it, such as tasks/ and templates/.
const QString kBase = QStringLiteral("/api/v1/assignments/");
const std::string kLab = demo::laboratoryFacilityId.toStdString();
const std::string kTenant = demo::tenantId.toStdString();

class TaskAdminStandIn : public tasktest::AssignmentStandIn {
protected:
    TaskAdminStandIn() : AssignmentStandIn({registerTaskEndpoints, tasks::registerTaskAdminEndpoints}) {}

    // Reads a list for the laboratory and unwraps it, whether data is the array itself or an
    // object that holds it under results. The test must have chosen its user with at() before.
    Json listOf(const QString& path) {
        const HttpResult answer =
            client.get(path + "?tenant_id=" + demo::tenantId + "&facility_id=" + demo::laboratoryFacilityId);
        // EXPECT and not ASSERT, because GoogleTest's fatal macros return without a value and do
        // not compile in a function that returns Json.
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        const Json data = answer.json()["data"];
        return data.is_object() ? data["results"] : data;
    }
    // Takes the body by value and sets the three members checkedAdminScope compares with the
    // caller, overwriting any the body already has.
    static Json scoped(Json body) {
        body["tenant_id"] = kTenant;
        body["scope_type"] = "FACILITY";
        body["scope_uuid"] = kLab;
        return body;
    }
    // Writes the clock time with milliseconds and without a zone suffix. The recurrence test
    // compares this text exactly, so dropping the milliseconds would break it.
    static std::string localIso(const QDateTime& moment) {
        return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString();
    }
};

TEST_F(TaskAdminStandIn, DemoFillsEveryListOfTheConsole) {
    at(users::admin);
    const Json tasks = listOf(kBase + "tasks/");
    // listOf makes a single request, so more than forty tasks must come back in one answer when no
    // paging is asked for.
    EXPECT_GT(tasks.size(), 40u);
    std::set<std::string> statuses, priorities;
    for (const Json& task : tasks) {
        statuses.insert(task.value("status", ""));
        priorities.insert(task.value("priority", ""));
    }
    for (const char* status : {"OPEN", "IN_PROGRESS", "ON_HOLD", "COMPLETED", "CANCELLED", "VOIDED"})
        EXPECT_TRUE(statuses.count(status)) << status;
    for (const char* priority : {"URGENT", "HIGH", "NORMAL", "LOW"}) EXPECT_TRUE(priorities.count(priority)) << priority;
    EXPECT_EQ(listOf(kBase + "templates/").size(), 2u);
    EXPECT_EQ(listOf(kBase + "sla-policies/").size(), 2u);
    // Asked directly, because listOf accepts both shapes and would hide a missing results member.
    EXPECT_TRUE(client.get(kBase + "sla-policies/").json()["data"].contains("results"));
    EXPECT_EQ(listOf(kBase + "recurrence-rules/").size(), 1u);
    EXPECT_EQ(listOf(kBase + "escalation-rules/").size(), 1u);
    bool withContract = false;
    for (const Json& entry : listOf(kBase + "templates/")) {
        const Json contract = entry.value("completion_contract", Json::object());
        // The checklist flag is tested first, so the two arrays are indexed only in a contract
        // that has it set. One template must meet all three conditions; the leading withContract
        // keeps an earlier match.
        withContract =
            withContract || (contract.value("require_checklist_complete", false) &&
                             contract["required_attachment_roles"].size() == 1 && contract["required_fields"].size() == 2);
    }
    EXPECT_TRUE(withContract);
}

TEST_F(TaskAdminStandIn, OnlyTheCallersScopeAndTheManageRight) {
    // A body the admin may post. Each variant below changes only its tenant or its scope, so a 403
    // can be traced to that one difference.
    const Json sla = scoped({{"policy_code", "NEW-SLA"}, {"name", "New"}, {"warning_threshold_minutes", 30}});
    Json otherTenant = sla;
    otherTenant["tenant_id"] = "another-tenant";
    Json otherFacility = sla;
    otherFacility["scope_uuid"] = "6f1c2a10-0000-4000-8000-0000000000ff";
    Json otherOrganization = sla;
    // The type itself is an accepted one; the id differs from the caller's organization, which is
    // what checkedAdminScope refuses.
    otherOrganization["scope_type"] = "ORGANIZATION";
    otherOrganization["scope_uuid"] = "another-organization";
    // Each row gives a label, the user, the method, the path, the body and the expected status.
    // The last one is sent by the admin, who has the right, so the missing record decides and the
    // answer is 404.
    expectStatuses({
        {"technician lists tasks", users::technician, "GET", kBase + "tasks/?tenant_id=" + demo::tenantId, {}, 403},
        {"technician reads templates", users::technician, "GET", kBase + "templates/", {}, 403},
        {"technician creates", users::technician, "POST", kBase + "sla-policies/", sla, 403},
        {"technician runs due", users::technician, "POST", kBase + "recurrence-rules/run-due/", {}, 403},
        {"query names another tenant", users::admin, "GET", kBase + "tasks/?tenant_id=another", {}, 403},
        {"query names a foreign facility",
         users::admin,
         "GET",
         kBase + "templates/?facility_id=6f1c2a10-0000-4000-8000-0000000000ff",
         {},
         403},
        {"body names another tenant", users::admin, "POST", kBase + "sla-policies/", otherTenant, 403},
        {"body names a foreign facility", users::admin, "POST", kBase + "sla-policies/", otherFacility, 403},
        {"body names another organization", users::admin, "POST", kBase + "sla-policies/", otherOrganization, 403},
        {"unknown id", users::admin, "PATCH", kBase + "sla-policies/nope/", {{"is_active", false}}, 404},
    });
    at(users::admin);
    // The unchanged body is accepted, which shows that the refusals came from the user or the
    // scope. Had a refused call stored this code, the answer would be 409 as for a duplicate.
    EXPECT_EQ(send("POST", kBase + "sla-policies/", sla).status, 201);
}

TEST_F(TaskAdminStandIn, CreatesChecksCodesAndReferencesAndMergesPatches) {
    at(users::admin);
    HttpResult created = send("POST", kBase + "sla-policies/",
                              scoped({{"policy_code", "SLA-X"}, {"name", "X"}, {"warning_threshold_minutes", 10}}));
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    const Json sla = created.json()["data"];
    // The body did not send is_active, so this is the default a new policy gets.
    EXPECT_EQ(sla["is_active"], true);
    EXPECT_EQ(send("POST", kBase + "sla-policies/", scoped({{"policy_code", "SLA-X"}, {"name", "again"}})).status, 409);
    EXPECT_EQ(send("POST", kBase + "templates/", scoped({{"template_code", "T-X"}, {"sla_policy", "missing"}})).status, 400);
    // The SLA policy exists here, so only the unknown queue can cause the 400.
    EXPECT_EQ(send("POST", kBase + "escalation-rules/",
                   scoped({{"rule_code", "E-X"}, {"sla_policy", sla["uuid"]}, {"target_queue_uuid", "missing"}}))
                  .status,
              400);
    EXPECT_EQ(send("POST", kBase + "recurrence-rules/",
                   scoped({{"rule_code", "R-X"},
                           {"template", "missing"},
                           {"next_run_at", "2027-01-01T08:00:00.000"},
                           {"actor_user_uuid", users::admin.toStdString()}}))
                  .status,
              400);

    const QString path = kBase + "sla-policies/" + QString::fromStdString(sla["uuid"]) + "/";
    // A patch carries only the fields to change; the code and the 10 minutes checked below were
    // not sent and must keep their values.
    HttpResult patched = send("PATCH", path, {{"is_active", false}, {"name", "Renamed"}});
    ASSERT_EQ(patched.status, 200) << patched.body.toStdString();
    EXPECT_EQ(patched.json()["data"]["policy_code"], "SLA-X");
    EXPECT_EQ(patched.json()["data"]["warning_threshold_minutes"], 10);
    // A patch cannot move an entity into another scope.
    EXPECT_EQ(send("PATCH", path, {{"scope_uuid", "elsewhere"}}).status, 403);
    // Without this flag the test would pass if the inactive policy had vanished from the list, as
    // the checks in the loop would not run.
    bool found = false;
    for (const Json& entry : listOf(kBase + "sla-policies/")) {
        if (entry["uuid"] == sla["uuid"]) {
            found = true;
            EXPECT_EQ(entry["name"], "Renamed");
            EXPECT_EQ(entry["is_active"], false);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(TaskAdminStandIn, RecurrenceMakesTasksFromItsTemplateWithinItsLimits) {
    at(users::admin);
    const Json template_ = send("POST", kBase + "templates/",
                                scoped({{"template_code", "T-R"},
                                        {"name", "Weekly"},
                                        {"title_template", "Weekly check"},
                                        {"priority", "URGENT"},
                                        {"completion_contract", {{"require_checklist_complete", true}}}}))
                               .json()["data"];
    // An hour in the past, so that the pass below finds the rule due.
    const QDateTime due = QDateTime::currentDateTime().addSecs(-3600);
    HttpResult rule = send("POST", kBase + "recurrence-rules/",
                           scoped({{"rule_code", "R-W"},
                                   {"name", "Weekly"},
                                   {"template", template_["uuid"]},
                                   {"frequency", "WEEKLY"},
                                   {"interval", 2},
                                   {"next_run_at", localIso(due)},
                                   {"max_occurrences", 1},
                                   {"actor_user_uuid", users::admin.toStdString()}}));
    ASSERT_EQ(rule.status, 201) << rule.body.toStdString();
    // Names the technician as actor while the admin is signed in. It has to be refused for the
    // counts too: its run time has passed, so a stored rule could add a third task below.
    EXPECT_EQ(send("POST", kBase + "recurrence-rules/",
                   scoped({{"rule_code", "R-Y"},
                           {"template", template_["uuid"]},
                           {"next_run_at", localIso(due)},
                           {"actor_user_uuid", users::technician.toStdString()}}))
                  .status,
              403);

    const std::size_t before = listOf(kBase + "tasks/").size();
    HttpResult run = send("POST", kBase + "recurrence-rules/run-due/");
    ASSERT_EQ(run.status, 200) << run.body.toStdString();
    // The demo's daily rule and this one.
    EXPECT_EQ(run.json()["data"]["created_count"], 2);
    const Json tasks = listOf(kBase + "tasks/");
    ASSERT_EQ(tasks.size(), before + 2);
    bool made = false;
    for (const Json& task : tasks) {
        if (task.value("title", "") == "Weekly check") {
            made = true;
            EXPECT_EQ(task["priority"], "URGENT");
            EXPECT_EQ(task["completion_contract"]["require_checklist_complete"], true);
        }
    }
    EXPECT_TRUE(made);
    // The next run is counted from the planned time and not from the moment of the pass: every 2
    // weeks gives 2 x 7 = 14 days after due, which is an hour short of 14 days from now.
    for (const Json& entry : listOf(kBase + "recurrence-rules/")) {
        if (entry["rule_code"] == "R-W") {
            EXPECT_EQ(entry["next_run_at"], localIso(due.addDays(14)));
        }
    }
    // Moved on past now, and used up: nothing is due any more.
    EXPECT_EQ(send("POST", kBase + "recurrence-rules/run-due/").json()["data"]["created_count"], 0);
}

TEST_F(TaskAdminStandIn, RecurrenceGivesTheTaskToTheTemplatesRoutingPolicyNotTheRulesActor) {
    at(users::admin);
    // The id must equal that of the first policy in demoPolicies, whose fixed target is the queue
    // expected below.
    const std::string policy = "6f1c2a10-0000-4000-8000-00000000e601";  // the demo's policy to the reception queue
    const Json template_ = send("POST", kBase + "templates/",
                                scoped({{"template_code", "T-P"},
                                        {"name", "Routed"},
                                        {"title_template", "Routed check"},
                                        {"default_routing_policy", policy}}))
                               .json()["data"];
    ASSERT_EQ(send("POST", kBase + "recurrence-rules/",
                   scoped({{"rule_code", "R-P"},
                           {"name", "Routed"},
                           {"template", template_["uuid"]},
                           {"frequency", "DAILY"},
                           {"next_run_at", localIso(QDateTime::currentDateTime().addSecs(-60))},
                           {"actor_user_uuid", users::admin.toStdString()}}))
                  .status,
              201);
    ASSERT_EQ(send("POST", kBase + "recurrence-rules/run-due/").status, 200);
    const Json* made = nullptr;
    // Kept in a named variable because made points into it; looping over the returned temporary
    // would leave the pointer dangling.
    const Json tasks = listOf(kBase + "tasks/");
    for (const Json& task : tasks) {
        if (task.value("title", "") == "Routed check") made = &task;
    }
    // Fatal, since the following lines dereference the pointer.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ((*made)["assignee_type"], "QUEUE");
    EXPECT_EQ((*made)["active_assignment"]["assignee_uuid"], "6f1c2a10-0000-4000-8000-00000000e501");
    EXPECT_EQ((*made)["routing_policy_uuid"], policy);
    // The activity is taken from the single task's answer, whose last entry must tell which policy
    // chose the assignee.
    const HttpResult read = client.get(kBase + "tasks/" + QString::fromStdString((*made)["uuid"].get<std::string>()) + "/");
    ASSERT_EQ(read.status, 200) << read.body.toStdString();
    const Json activity = read.json()["data"]["activity"];
    // back() on an empty array is undefined, so the test has to stop here if there is no entry.
    ASSERT_FALSE(activity.empty());
    EXPECT_EQ(activity.back()["routing_policy_uuid"], policy);
    EXPECT_NE(activity.back().value("summary", "").find("by routing policy"), std::string::npos) << activity.dump();
}

// The first pass counts one seeded task and leaves a mark that keeps the second pass from counting
// it again, so repeated calls do no further work.
TEST_F(TaskAdminStandIn, SlaEvaluationMarksOverdueOpenTasksOnce) {
    at(users::admin);
    HttpResult first = send("POST", kBase + "sla-policies/evaluate-due/");
    ASSERT_EQ(first.status, 200) << first.body.toStdString();
    EXPECT_EQ(first.json()["data"]["evaluated_count"], 1);
    EXPECT_EQ(send("POST", kBase + "sla-policies/evaluate-due/").json()["data"]["evaluated_count"], 0);
}

}  // namespace
}  // namespace nuvra::sandbox
