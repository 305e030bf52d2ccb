/*
 * Sends HTTP requests to the assignment routes as different users and compares status codes, error
 * codes and the returned task JSON with the demo data. The tests pick a viewer with as(),
 * optionally pinned to a facility, then read through task() or write through post(). Writes change
 * the demo tasks, and the expected values count on their seeded state, for example revision 1 on
 * the open task, so a test that runs on an already changed database would fail. After a write,
 * several tests fetch the task again, to see what was stored and not just what was answered.
 */
#include "sandbox/tasks/task_endpoints.h"
#include "sandbox/tasks/task_test_routes.h"

#include "sandbox/tasks/task_stand_in_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace nuvra::sandbox {
namespace {

using namespace tasktest;

class TaskStandIn : public tasktest::TaskStandInFixture {
protected:
    // The default body is an empty JSON object, so routes that need no input still get valid JSON.
    HttpResult post(const QString& path, const Json& body = Json::object()) {
        return client.send("POST", path, QByteArray::fromStdString(body.dump()));
    }
    // Uses EXPECT because the ASSERT macros compile only in functions that return void. After a
    // failed request the test therefore goes on with whatever the answer holds under "data", and
    // the first failure reported is the one to read.
    Json task(const QString& id) {
        const HttpResult answer = client.get(kTasks + id + "/");
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json()["data"];
    }
    static QStringList actions(const Json& task) { return readStringList(task, "available_actions"); }
};

TEST_F(TaskStandIn, ScopeRules) {
    as(users::technician);
    // Removed after as(), so the request still has its user and lacks just the tenant.
    client.removeHeader("X-Tenant-Id");
    HttpResult answer = client.get(kTasks + ids::openForTechnician + "/");
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(answer.json()["code"], "SCOPE_REQUIRED");

    struct Row {
        const char* name;
        QString facility;
        QString task;
        int status;
    };
    // A task outside the viewer's facilities answers 404, the same as an id that does not exist,
    // so the answer does not reveal that it exists. Naming a facility without membership is
    // refused with 403 even for a task the technician can otherwise read: openForTechnician gives
    // 200 in the first row and 403 in the fourth.
    const std::vector<Row> rows{
        {"own facility by header", demo::laboratoryFacilityId, ids::openForTechnician, 200},
        {"no header: facilities of the memberships", {}, ids::openForTechnician, 200},
        {"another facility's task", {}, ids::otherFacility, 404},
        {"a facility without membership", security::testsupport::hematologyUnit, ids::openForTechnician, 403},
        {"unknown task", demo::laboratoryFacilityId, QStringLiteral("6f1c2a10-0000-4000-8000-00000000efff"), 404},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Also brings back the tenant header removed above; without it the rows would end in 400.
        as(users::technician, row.facility);
        EXPECT_EQ(client.get(kTasks + row.task + "/").status, row.status);
    }
    as(users::admin);
    EXPECT_EQ(client.get(kTasks + ids::otherFacility + "/").status, 200);
    // The facility header narrows the view of an admin too: the same task is found without the
    // header and is 404 with the laboratory selected.
    as(users::admin, demo::laboratoryFacilityId);
    EXPECT_EQ(client.get(kTasks + ids::otherFacility + "/").status, 404);
}

TEST_F(TaskStandIn, AvailableActionsPerViewerAndState) {
    struct Row {
        QString user;
        QString task;
        QStringList actions;
    };
    // The lists are compared whole and in order, so an extra action or a changed order fails as
    // well. The sequential task offers the technician nothing at task level, because claiming
    // happens per participant, as checked below.
    const std::vector<Row> rows{
        {users::technician, ids::openForTechnician, {"CLAIM"}},
        {users::technician, ids::inProgressForTechnician, {"RELEASE", "COMPLETE"}},
        {users::technician, ids::voided, {}},
        {users::technician, ids::sequential, {}},
        // A record task ends with its record: no void is offered.
        {users::admin, ids::openForTechnician, {"UPDATE"}},
        {users::admin, ids::manualByTechnician, {"UPDATE", "VOID"}},
        {users::admin, ids::voided, {"RESTORE"}},
        {users::admin, ids::completed, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(toStdString(row.user + " " + row.task));
        as(row.user);
        EXPECT_EQ(actions(task(row.task)), row.actions);
    }
    // The last row left the admin signed in. In a sequential task the first participant can be
    // claimed while the second has to wait.
    as(users::technician);
    const Json sequential = task(ids::sequential);
    EXPECT_TRUE(sequential["participants"][0]["can_claim"].get<bool>());
    EXPECT_FALSE(sequential["participants"][1]["can_claim"].get<bool>());
    EXPECT_FALSE(sequential.contains("candidate_user_uuids"));
}

TEST_F(TaskStandIn, ActionsNotAvailableAreRefused) {
    as(users::technician);
    EXPECT_EQ(post(kTasks + ids::openForTechnician + "/complete/").status, 403);
    EXPECT_EQ(post(kTasks + ids::openForTechnician + "/release/").status, 403);
    // Revision 1 is the current one, as the admin's successful restore in
    // RevisionChecksAndEveryChangeCounts shows, so this 403 comes from the missing right and not
    // from a stale revision.
    EXPECT_EQ(post(kTasks + ids::voided + "/restore/", Json{{"expected_revision", 1}}).status, 403);
    EXPECT_EQ(post(kTasks + ids::sequential + "/participants/6f1c2a10-0000-4000-8000-00000000e402/claim/").status, 403);
    EXPECT_EQ(post(kTasks + ids::openForTechnician + "/comments/bulk-delete/",
                   Json{{"comment_uuids", Json::array({"6f1c2a10-0000-4000-8000-00000000e201"})}})
                  .status,
              403);
    // Refused writes must not count as changes: the revision is still 1 after the attempts on this
    // task.
    EXPECT_EQ(task(ids::openForTechnician)["revision"], 1);
}

TEST_F(TaskStandIn, DemoConversationAndBulkDeleteRights) {
    as(users::technician);
    const Json demo = task(ids::inProgressForTechnician);
    std::set<std::string> authors;
    std::string bodies;
    for (const Json& comment : demo["comments"]) {
        authors.insert(comment["author_user_uuid"].get<std::string>());
        // The line break keeps a marker searched for below from matching across two comments.
        bodies += comment["body"].get<std::string>() + "\n";
    }
    EXPECT_EQ(authors.size(), 2u);
    for (const char* kind : {"[voice:", "[file:", "[loc:", "https://"}) EXPECT_NE(bodies.find(kind), std::string::npos) << kind;
    // Every file a comment names is one of the task's attachments.
    for (const Json& attachment : demo["attachments"])
        EXPECT_NE(bodies.find(attachment["file_uuid"].get<std::string>()), std::string::npos);

    const QString path = kTasks + ids::inProgressForTechnician + "/comments/bulk-delete/";
    // Another person's comment in the batch refuses the whole batch.
    EXPECT_EQ(post(path, Json{{"comment_uuids",
                               Json::array({"6f1c2a10-0000-4000-8000-000000002402", "6f1c2a10-0000-4000-8000-000000002401"})}})
                  .status,
              403);
    // The refused batch lists the technician's own comment first. A server that deleted while it
    // was still checking would already have marked it here.
    EXPECT_FALSE(task(ids::inProgressForTechnician)["comments"][1]["is_deleted"].get<bool>());
    EXPECT_EQ(post(path, Json{{"comment_uuids", Json::array({"6f1c2a10-0000-4000-8000-0000000024ff"})}}).status, 404);
    // The comment id is a real one that the technician may delete, so the 404 is due to the task,
    // which lies in another facility.
    EXPECT_EQ(post(kTasks + ids::otherFacility + "/comments/bulk-delete/",
                   Json{{"comment_uuids", Json::array({"6f1c2a10-0000-4000-8000-000000002402"})}})
                  .status,
              404);
    EXPECT_EQ(post(path, Json{{"comment_uuids",
                               Json::array({"6f1c2a10-0000-4000-8000-000000002402", "6f1c2a10-0000-4000-8000-000000002404"})}})
                  .status,
              200);
    // Deleted comments stay in the list with a flag, so the positions do not shift: 2402 is still
    // at index 1 and 2404 at index 3.
    const Json after = task(ids::inProgressForTechnician);
    EXPECT_TRUE(after["comments"][1]["is_deleted"].get<bool>());
    EXPECT_TRUE(after["comments"][3]["is_deleted"].get<bool>());
    EXPECT_FALSE(after["comments"][0]["is_deleted"].get<bool>());
}

TEST_F(TaskStandIn, RevisionChecksAndEveryChangeCounts) {
    as(users::technician);
    // The stored revision is 1, so 5 conflicts and changes nothing; the next claim can still send
    // 1.
    HttpResult answer = post(kTasks + ids::openForTechnician + "/claim/", Json{{"expected_revision", 5}});
    EXPECT_EQ(answer.status, 409);
    EXPECT_EQ(answer.json()["code"], "REVISION_CONFLICT");
    answer = post(kTasks + ids::openForTechnician + "/claim/", Json{{"expected_revision", 1}});
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    Json claimed = answer.json()["data"];
    EXPECT_EQ(claimed["status"], "IN_PROGRESS");
    EXPECT_EQ(claimed["revision"], 2);
    EXPECT_TRUE(claimed["is_claimed_by_me"].get<bool>());
    // New activity entries are appended, so the latest is at the back.
    EXPECT_EQ(claimed["activity"].back()["action"], "CLAIMED");
    // Sent without expected_revision and still accepted, yet it raises the revision.
    answer = post(kTasks + ids::openForTechnician + "/comments/", Json{{"body", "On it"}});
    ASSERT_EQ(answer.status, 200);
    const QString comment = readString(answer.json()["data"], "uuid");
    EXPECT_EQ(post(kTasks + ids::openForTechnician + "/comments/bulk-delete/",
                   Json{{"comment_uuids", Json::array({toStdString(comment)})}})
                  .status,
              200);
    const Json after = task(ids::openForTechnician);
    // Claim takes the revision from 1 to 2, the comment to 3 and the bulk delete to 4. The
    // conflicting claim added nothing.
    EXPECT_EQ(after["revision"], 4);
    EXPECT_EQ(after["activity"].size(), 3u);
    EXPECT_TRUE(after["comments"].back()["is_deleted"].get<bool>());

    as(users::admin);
    // The admin has the right to restore, so a wrong revision gives 409 here, where the technician
    // got 403.
    EXPECT_EQ(post(kTasks + ids::voided + "/restore/", Json{{"expected_revision", 9}}).status, 409);
    answer = post(kTasks + ids::voided + "/restore/", Json{{"expected_revision", 1}});
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.json()["data"]["status"], "OPEN");
}

TEST_F(TaskStandIn, CompletionChecksTheContract) {
    as(users::technician);
    const QString base = kTasks + ids::withContract + "/";
    // Holds all the fields the contract asks for, so the first refusal can come only from the open
    // checklist item.
    const Json data{{"summary", "ok"}, {"reading", 4.2}, {"verified", true}, {"checked_on", "2026-12-10"}};
    HttpResult answer = post(base + "complete/", Json{{"completion_data", data}});
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(answer.json()["code"], "CHECKLIST_INCOMPLETE");
    ASSERT_EQ(post(base + "checklist/6f1c2a10-0000-4000-8000-00000000e301/state/", Json{{"is_completed", true}}).status, 200);

    // The task is found and the fault is in the body, so an unusable file gives 400 and not 404.
    // This id and the foreign file below are both refused.
    EXPECT_EQ(
        post(base + "attachments/", Json{{"file_uuid", "6f1c2a10-0000-4000-8000-00000000fabc"}, {"role", "EVIDENCE"}}).status,
        400);
    EXPECT_EQ(post(base + "attachments/", Json{{"file_uuid", toStdString(demo_files::foreignFile)}, {"role", "EVIDENCE"}}).status,
              400);
    answer = post(base + "attachments/", Json{{"file_uuid", toStdString(demo_files::taskReport)}, {"role", "EVIDENCE"}});
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    EXPECT_EQ(answer.json()["data"]["download_path"],
              "/api/v1/files/attachments/" + toStdString(demo_files::taskReport) + "/download/");

    // The checklist is done by now, so it no longer hides the field check. One of the four fields
    // is sent; reading, verified and checked_on are missing.
    EXPECT_EQ(post(base + "complete/", Json{{"completion_data", {{"summary", "ok"}}}}).json()["code"], "REQUIRED_FIELD_MISSING");
    // Empty remarks do not block completion.
    answer = post(base + "complete/", Json{{"remarks", ""}, {"completion_data", data}});
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    EXPECT_EQ(answer.json()["data"]["status"], "COMPLETED");
    EXPECT_TRUE(actions(answer.json()["data"]).isEmpty());
}

TEST_F(TaskStandIn, SequentialParticipantsAdvance) {
    as(users::technician);
    const QString base = kTasks + ids::sequential + "/participants/6f1c2a10-0000-4000-8000-00000000e401/";
    HttpResult answer = post(base + "claim/");
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    // The claim answers with the participant itself, while completing it returns the whole task
    // nested under "task".
    EXPECT_EQ(answer.json()["data"]["state"], "CLAIMED");
    EXPECT_TRUE(answer.json()["data"]["can_complete"].get<bool>());
    answer = post(base + "complete/", Json{{"remarks", "Reviewed"}});
    ASSERT_EQ(answer.status, 200);
    const Json view = answer.json()["data"]["task"];
    // Completing the first participant activates the second, and the task stays in progress
    // because that step is still open.
    EXPECT_EQ(view["participants"][1]["state"], "ACTIVE");
    EXPECT_EQ(view["status"], "IN_PROGRESS");
}

TEST_F(TaskStandIn, ListsRemindersAndTargets) {
    as(users::technician, demo::laboratoryFacilityId);
    HttpResult answer = client.get(kTasks + ids::openForTechnician + "/reminders/");
    ASSERT_EQ(answer.status, 200);
    const Json reminders = answer.json()["data"];
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_TRUE(reminders[0]["id"].is_number_integer());
    EXPECT_TRUE(reminders[1]["offset_minutes"].is_null());
    EXPECT_EQ(reminders[1]["status"], "SENT");

    // A technician may not assign: the whole list is refused, the own queues are not.
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/assignments/queues/")).status, 403);
    // The eligible list is the smaller one: three queues for the technician against five in the
    // full list the admin reads.
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/assignments/queues/eligible/")).json()["data"].size(), 3u);
    as(users::admin, demo::laboratoryFacilityId);
    answer = client.get(QStringLiteral("/api/v1/assignments/queues/"));
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.json()["data"].size(), 5u);
    answer = client.get(QStringLiteral("/api/v1/assignments/routing-policies/?source_resource=laboratory.request"));
    ASSERT_EQ(answer.status, 200);
    ASSERT_EQ(answer.json()["data"]["results"].size(), 2u);
    // Inactive policies are listed too, and the test relies on their order: the inactive one comes
    // first.
    EXPECT_FALSE(answer.json()["data"]["results"][0]["is_active"].get<bool>());
    EXPECT_TRUE(answer.json()["data"]["results"][1]["is_active"].get<bool>());
    answer = client.get(QStringLiteral("/api/v1/assignments/routing-policies/?source_resource=laboratory.sample"));
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.json()["data"]["results"].size(), 3u);
    // Routing policies, like the whole list of queues, only for those who may assign.
    for (const QString& user : {users::technician, users::labViewer, users::student}) {
        // The student gets the education facility, since a facility without membership would also
        // answer 403 and hide the check for the right to assign.
        as(user, user == users::student ? demo::educationFacilityId : demo::laboratoryFacilityId);
        answer = client.get(QStringLiteral("/api/v1/assignments/routing-policies/"));
        EXPECT_EQ(answer.status, 403) << user.toStdString() << " " << answer.body.toStdString();
    }
    // The loop ended as the student, so the technician has to be selected again.
    as(users::technician, demo::laboratoryFacilityId);

    answer = client.get(kTasks + ids::openForTechnician + "/open-target/");
    ASSERT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.json()["data"]["allowed"].get<bool>());
    EXPECT_EQ(answer.json()["data"]["resource_key"], "laboratory.sample");
}

}  // namespace
}  // namespace nuvra::sandbox
