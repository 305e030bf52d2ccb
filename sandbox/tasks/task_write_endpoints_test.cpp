#include "sandbox/tasks/task_endpoints.h"
#include "sandbox/tasks/task_stand_in_fixture.h"
#include "sandbox/tasks/task_test_routes.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace nuvra::sandbox {
namespace {

using namespace tasktest;

const QString kPolicies = QStringLiteral("/api/v1/assignments/routing-policies/");

// The as() below hides the base version with its optional facility, so these tests name only the
// person and work at the laboratory unless they change the headers themselves.
class TaskWriteStandIn : public tasktest::TaskStandInFixture {
protected:
    // Works as `userId` at the demo laboratory.
    void as(const QString& userId) { TaskStandInFixture::as(userId, demo::laboratoryFacilityId); }
    // Takes the method by name, since the tests need PATCH and DELETE beside POST. Without a body
    // an empty object is sent.
    HttpResult send(const char* method, const QString& path, const Json& body = Json::object()) {
        return client.send(method, path, QByteArray::fromStdString(body.dump()));
    }
    // The fallback is typed as qint64 because value() returns the type of its default. An answer
    // without a revision gives -1, which cannot be mistaken for a first revision of 0 or 1.
    qint64 revisionOf(const QString& id) { return client.get(kTasks + id + "/").json()["data"].value("revision", qint64(-1)); }
    static std::string future(int days) {
        return toStdString(QDateTime::currentDateTimeUtc().addDays(days).toString(Qt::ISODateWithMs));
    }
};

TEST_F(TaskWriteStandIn, EditAndVoidFollowTheRevision) {
    as(users::technician);
    const QString manual = ids::manualByTechnician;
    const qint64 revision = revisionOf(manual);
    HttpResult answer = send("PATCH", kTasks + manual + "/",
                             {{"expected_revision", revision},
                              {"title", "Order tips"},
                              {"priority", "HIGH"},
                              {"due_at", "2027-01-05T20:59:59Z"},
                              {"notes", "n"}});
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    EXPECT_EQ(answer.json()["data"]["title"], "Order tips");
    // One edit raises the revision by one, however many fields it changes: the four sent here take
    // a task at 1 to 2, not to 5.
    EXPECT_EQ(answer.json()["data"]["revision"], revision + 1);

    struct Row {
        const char* name;
        const char* method;
        QString path;
        Json body;
        int status;
    };
    // The zoneless row sends revision + 1, which is current after the edit above, so its 400 comes
    // from the missing offset and not from an outdated revision. The stale row sends the number
    // read before that edit. A reason made of blanks counts as none.
    const std::vector<Row> rows{
        {"stale revision", "PATCH", kTasks + manual + "/", {{"expected_revision", revision}, {"priority", "LOW"}}, 409},
        {"zoneless due",
         "PATCH",
         kTasks + manual + "/",
         {{"expected_revision", revision + 1}, {"due_at", "2027-01-05T23:59:59"}},
         400},
        {"title of a record task", "PATCH", kTasks + ids::openForTechnician + "/", {{"title", "x"}}, 403},
        {"void a record task", "POST", kTasks + ids::inProgressForTechnician + "/void/", {{"reason", "x"}}, 403},
        {"void without reason", "POST", kTasks + manual + "/void/", {{"reason", " "}}, 400},
        {"void stale", "POST", kTasks + manual + "/void/", {{"reason", "dup"}, {"expected_revision", 1}}, 409},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(send(row.method, row.path, row.body).status, row.status);
    }
    // With a real reason and the current revision the same call goes through, so the void rows
    // above were refused for those two things alone.
    answer = send("POST", kTasks + manual + "/void/", {{"reason", "dup"}, {"expected_revision", revisionOf(manual)}});
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    EXPECT_EQ(answer.json()["data"]["status"], "VOIDED");

    // The manager meets the record-task rule itself; a void is not even offered on a record task.
    as(users::labAdmin);
    answer = send("PATCH", kTasks + ids::openForTechnician + "/", {{"title", "x"}, {"priority", "LOW"}});
    // The technician got 403 for this title; the manager gets 400. Having the right to edit takes
    // the request past the permission check to the rule that a record task keeps its title.
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(send("POST", kTasks + ids::openForTechnician + "/void/", {{"reason", "x"}}).status, 403);
}

TEST_F(TaskWriteStandIn, RemindersCountFromTheDueMoment) {
    as(users::technician);
    const QString path = kTasks + ids::openForTechnician + "/reminders/";
    HttpResult answer = send("POST", path, {{"offset_minutes", 15}});
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    // The task is due at 12:00 UTC on 31 December 2026, and 15 minutes earlier is 11:45.
    EXPECT_EQ(answer.json()["data"]["fire_at"], "2026-12-31T11:45:00.000Z");
    const QString created = readString(answer.json()["data"], "uuid");
    // Four refusals follow: a moment in the past, a moment without a time zone, a negative offset,
    // and a body that gives neither a moment nor an offset. None of them may count towards the
    // limit reached below.
    EXPECT_EQ(send("POST", path, {{"remind_at", "2020-01-01T00:00:00Z"}}).status, 400);
    EXPECT_EQ(send("POST", path, {{"remind_at", "2030-01-01T00:00:00"}}).status, 400);
    EXPECT_EQ(send("POST", path, {{"offset_minutes", -1}}).status, 400);
    EXPECT_EQ(send("POST", path).status, 400);
    // Moments counted from today stay in the future whenever the test runs, so these two are not
    // refused as past.
    EXPECT_EQ(send("POST", path, {{"remind_at", future(2)}}).status, 200);
    EXPECT_EQ(send("POST", path, {{"remind_at", future(3)}}).status, 200);
    // With the two demo reminders that makes five: a sixth is refused.
    EXPECT_EQ(send("POST", path, {{"offset_minutes", 0}}).status, 409);

    answer = send("DELETE", path + created + "/", {{"reminder_uuid", toStdString(created)}});
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.json()["data"], Json({{"cancelled", true}}));
    // Five reminders less the cancelled one make four, which also shows that the refused sixth was
    // not stored.
    EXPECT_EQ(client.get(path).json()["data"].size(), 4u);
    // A cancelled reminder is gone, so cancelling it a second time finds nothing.
    EXPECT_EQ(send("DELETE", path + created + "/").status, 404);
}

TEST_F(TaskWriteStandIn, AssigningNeedsTheRight) {
    const Json toTechnician{{"new_assignee_type", "USER_ACCOUNT"}, {"new_assignee_uuid", toStdString(users::technician)}};
    const QString reassign = kTasks + ids::openForTechnician + "/reassign/";
    // Without the right nobody reassigns, not even to themself.
    as(users::technician);
    EXPECT_EQ(send("POST", reassign, toTechnician).status, 403);
    // The queue id here is no uuid, yet the answer is 403 and not 400: the missing right decides
    // before the new assignee is looked at.
    EXPECT_EQ(send("POST", reassign, {{"new_assignee_type", "QUEUE"}, {"new_assignee_uuid", "q"}}).status, 403);
    const Json create{{"tenant_id", toStdString(demo::tenantId)},
                      {"task_kind", "MANUAL"},
                      {"scope_type", "FACILITY"},
                      {"scope_uuid", toStdString(demo::laboratoryFacilityId)},
                      {"assignee_type", "USER_ACCOUNT"},
                      {"title", "Mine"}};
    HttpResult answer = send("POST", kTasks, create);
    ASSERT_EQ(answer.status, 201) << answer.body.toStdString();
    // The body names no assignee uuid, and the task falls to its creator. Creating work for
    // oneself needs no right to assign; the next call names someone else and is refused.
    EXPECT_EQ(answer.json()["data"]["active_assignment"]["assignee_uuid"], toStdString(users::technician));
    Json toAdmin = create;
    toAdmin["assignee_uuid"] = toStdString(users::labAdmin);
    EXPECT_EQ(send("POST", kTasks, toAdmin).status, 403);
    EXPECT_EQ(send("POST", kTasks + ids::openForTechnician + "/route-by-policy/",
                   {{"routing_policy_uuid", "6f1c2a10-0000-4000-8000-00000000e601"}})
                  .status,
              403);

    as(users::labAdmin);
    // The body that was refused for the technician is accepted from the lab admin, so the refusal
    // came from the missing right and not from the data.
    EXPECT_EQ(send("POST", kTasks, toAdmin).status, 201);
    answer = send("POST", kTasks + ids::openForTechnician + "/route-by-policy/",
                  {{"routing_policy_uuid", "6f1c2a10-0000-4000-8000-00000000e601"}, {"reason", "r"}});
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    EXPECT_EQ(answer.json()["data"]["active_assignment"]["assignee_type"], "QUEUE");
    EXPECT_EQ(send("POST", kTasks + ids::openForTechnician + "/route-by-policy/",
                   {{"routing_policy_uuid", "6f1c2a10-0000-4000-8000-00000000e604"}})
                  .status,
              409);
    // Routing has changed the task by now, so revision 1 is outdated and the reassignment is
    // refused, although the lab admin has the right to make it.
    EXPECT_EQ(send("POST", reassign,
                   {{"new_assignee_type", "USER_ACCOUNT"},
                    {"new_assignee_uuid", toStdString(users::technician)},
                    {"expected_revision", 1}})
                  .status,
              409);
    // A policy has to name at least one participant; an empty list is bad input whatever the mode.
    EXPECT_EQ(
        send("POST", kTasks + ids::openForTechnician + "/assignment-policy/", {{"mode", "ALL"}, {"participants", Json::array()}})
            .status,
        400);
    answer = send("POST", kTasks + ids::openForTechnician + "/assignment-policy/",
                  {{"mode", "SEQUENTIAL"},
                   {"participants", Json::array({{{"assignee_type", "USER_ACCOUNT"},
                                                  {"assignee_uuid", toStdString(users::technician)},
                                                  {"sequence_order", 1},
                                                  {"is_required", true}}})}});
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    // The first participant of a sequence can start at once, so the only one named here is ACTIVE
    // from the beginning.
    EXPECT_EQ(answer.json()["data"]["participants"][0]["state"], "ACTIVE");
}

// Reading a task is no right to take it over: a reader who reassigns it to
// themself is refused and the task stays its assignee's, who may still claim it.
TEST_F(TaskWriteStandIn, AReaderCannotTakeATaskOverByReassigningItToThemself) {
    const QString task = kTasks + ids::openForTechnician + "/";
    for (const QString& reader : {users::labViewer, users::labReviewer}) {
        SCOPED_TRACE(reader.toStdString());
        as(reader);
        // Read by the same person before and after the attempt, because a task's answer depends on
        // its viewer. Equal revision and activity then mean that the refused call left no trace.
        const HttpResult before = client.get(task);
        ASSERT_EQ(before.status, 200);  // a reader of the task
        const HttpResult answer =
            send("POST", task + "reassign/", {{"new_assignee_type", "USER_ACCOUNT"}, {"new_assignee_uuid", toStdString(reader)}});
        EXPECT_EQ(answer.status, 403) << answer.body.toStdString();
        const Json after = client.get(task).json()["data"];
        EXPECT_EQ(after["revision"], before.json()["data"]["revision"]);
        EXPECT_EQ(after["activity"], before.json()["data"]["activity"]);
    }
    as(users::technician);
    const HttpResult claimed = send("POST", task + "claim/");
    ASSERT_EQ(claimed.status, 200) << claimed.body.toStdString();
    EXPECT_TRUE(claimed.json()["data"]["is_claimed_by_me"].get<bool>());
}

TEST_F(TaskWriteStandIn, DelegationGoesToSomeoneOfTheFacility) {
    as(users::technician);
    const QString path = kTasks + ids::inProgressForTechnician + "/delegate/";
    // The technician may delegate this task, so a delegate from outside the laboratory is answered
    // as bad input with 400 and not as a missing right with 403.
    EXPECT_EQ(send("POST", path, {{"delegatee_uuid", toStdString(users::teacher)}}).status, 400);
    EXPECT_EQ(
        send("POST", path, {{"delegatee_uuid", toStdString(users::labAdmin)}, {"expires_at", "2027-01-01T23:59:59"}}).status,
        400);
    HttpResult answer =
        send("POST", path,
             {{"delegatee_uuid", toStdString(users::labAdmin)}, {"expires_at", "2027-01-01T20:59:59Z"}, {"reason", "away"}});
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    // The expiry comes back in one fixed form with milliseconds, so the text differs from the one
    // sent although the moment is the same.
    EXPECT_EQ(answer.json()["data"]["expires_at"], "2027-01-01T20:59:59.000Z");
    EXPECT_EQ(client.get(kTasks + ids::inProgressForTechnician + "/").json()["data"]["active_delegation"]["delegatee_id"],
              toStdString(users::labAdmin));
}

// The read-only viewer edits no list of a task that is not his; the
// technician, whose tasks they are, still does.
TEST_F(TaskWriteStandIn, AReaderChangesNoListOfAnotherPersonsTask) {
    const QString image = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e701");
    const QString item = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e301");
    const QString reminder = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e101");
    struct Row {
        const char* name;
        const char* method;
        QString path;
        Json body;
    };
    // The rows run twice, first as the viewer and then as the technician. Their order matters in
    // the second run: the checklist item has to be ticked before it is removed, as both rows name
    // the same one.
    const Row writes[] = {
        {"remove attachment", "POST", kTasks + ids::inProgressForTechnician + "/attachments/" + image + "/remove/", {}},
        {"add attachment",
         "POST",
         kTasks + ids::inProgressForTechnician + "/attachments/",
         {{"file_uuid", toStdString(demo_files::taskReport)}}},
        {"tick item", "POST", kTasks + ids::withContract + "/checklist/" + item + "/state/", {{"is_completed", true}}},
        {"remove item", "POST", kTasks + ids::withContract + "/checklist/" + item + "/remove/", {}},
        {"add item", "POST", kTasks + ids::withContract + "/checklist/", {{"title", "Mine"}}},
        {"add comment", "POST", kTasks + ids::openForTechnician + "/comments/", {{"body", "Seen"}}},
        {"delete comments",
         "POST",
         kTasks + ids::openForTechnician + "/comments/bulk-delete/",
         {{"comment_uuids", Json::array()}}},
        {"add reminder", "POST", kTasks + ids::openForTechnician + "/reminders/", {{"remind_at", future(2)}}},
    };
    as(users::labViewer);
    // Watching stays open to readers: the role's grants allow it.
    EXPECT_EQ(send("POST", kTasks + ids::openForTechnician + "/watch/").status, 200);
    for (const Row& row : writes) {
        const HttpResult answer = send(row.method, row.path, row.body);
        EXPECT_EQ(answer.status, 403) << row.name << " " << answer.body.toStdString();
        EXPECT_EQ(answer.json().value("code", ""), "PERMISSION_DENIED") << row.name;
    }
    as(users::technician);
    const Json working = client.get(kTasks + ids::inProgressForTechnician + "/").json()["data"];
    EXPECT_EQ(working["attachments"].size(), 3u);
    // A removed attachment stays in the list, so the count of three does not prove that the
    // removal was refused; the flag does.
    EXPECT_TRUE(working["attachments"][0].value("is_active", false));
    const Json contract = client.get(kTasks + ids::withContract + "/").json()["data"];
    ASSERT_EQ(contract["checklist"].size(), 1u);
    // The default is true so that an item without the flag fails the check instead of passing as
    // not completed.
    EXPECT_FALSE(contract["checklist"][0].value("is_completed", true));
    // A reminder is its owner's: the reader neither lists nor finds the technician's.
    const QString ownReminder = kTasks + ids::openForTechnician + "/reminders/" + reminder + "/";
    as(users::labViewer);
    EXPECT_EQ(send("DELETE", ownReminder).status, 404);
    as(users::technician);
    EXPECT_EQ(client.get(kTasks + ids::openForTechnician + "/reminders/").json()["data"].size(), 2u);

    // The same requests now succeed, which shows that they were well formed and that the 403s came
    // from who was asking.
    for (const Row& row : writes) {
        EXPECT_EQ(send(row.method, row.path, row.body).status, 200) << row.name;
    }
    // Its owner can delete the reminder, so the reader's 404 did not come from a wrong id.
    EXPECT_EQ(send("DELETE", ownReminder).status, 200);
}

// A reminder of one's own goes away without the right.
TEST_F(TaskWriteStandIn, AReaderDeletesHisOwnReminder) {
    // One set for the reader while the task still concerned him.
    const QString mine = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e1aa");
    // Taken straight from the store, because the route refuses a reader who adds a reminder, as
    // the test above shows.
    auto row = server.resources().find(QLatin1String(tasks::kTasks), ids::openForTechnician, {});
    ASSERT_TRUE(row);
    Json document = row->document;
    document["reminders"].push_back(
        {{"uuid", toStdString(mine)}, {"user_uuid", toStdString(users::labViewer)}, {"status", "PENDING"}, {"id", 190}});
    // The reminder was added to a copy of the document, so the store does not have it until this
    // update writes the copy back.
    server.resources().update(*row, document);
    as(users::labViewer);
    EXPECT_EQ(client.get(kTasks + ids::openForTechnician + "/reminders/").json()["data"].size(), 1u);
    EXPECT_EQ(send("DELETE", kTasks + ids::openForTechnician + "/reminders/" + mine + "/").status, 200);
    EXPECT_EQ(client.get(kTasks + ids::openForTechnician + "/reminders/").json()["data"].size(), 0u);
    // The technician's own stay.
    as(users::technician);
    EXPECT_EQ(client.get(kTasks + ids::openForTechnician + "/reminders/").json()["data"].size(), 2u);
}

// A task file is read through its task; an upload is its owner's until
// attached, and only its owner attaches it.
TEST_F(TaskWriteStandIn, FilesAreReadThroughTheirTaskAndAttachedByTheirOwner) {
    const QString files = QStringLiteral("/api/v1/files/attachments/");
    const QString report = files + demo_files::taskReport + "/download/";
    // Signs the teacher in without as(), so that the client is not set to work at the laboratory.
    signInAs(users::teacher);
    const HttpResult refused = client.get(report);
    // Answered as not found, so the reply does not tell the teacher whether such a file exists.
    EXPECT_EQ(refused.status, 404) << refused.body.toStdString();
    EXPECT_EQ(refused.json().value("code", ""), "NOT_FOUND");
    as(users::labViewer);
    EXPECT_EQ(client.get(report).status, 200);

    as(users::technician);
    const HttpResult uploaded = sandbox::testsupport::uploadForm(
        client, files, {{"file", "notes.pdf", "%PDF-1.4\nmine\n%%EOF\n"}, {"category", {}, "tasks"}});
    ASSERT_EQ(uploaded.status, 201) << uploaded.body.toStdString();
    const QString mine = QString::fromStdString(uploaded.json().value("uuid", ""));
    EXPECT_EQ(client.get(files + mine + "/download/").status, 200);
    as(users::labViewer);
    EXPECT_EQ(client.get(files + mine + "/download/").status, 404);

    // Not the viewer's file, and not held by the task: refused even with the right.
    as(users::labAdmin);
    const HttpResult taken = send("POST", kTasks + ids::openForTechnician + "/attachments/", {{"file_uuid", toStdString(mine)}});
    EXPECT_EQ(taken.status, 403) << taken.body.toStdString();
    EXPECT_EQ(send("POST", kTasks + ids::openForTechnician + "/attachments/", {{"file_uuid", toStdString(demo_files::taskImage)}})
                  .status,
              403);
    // The task's own file, again in another role.
    EXPECT_EQ(send("POST", kTasks + ids::withContract + "/attachments/",
                   {{"file_uuid", toStdString(demo_files::taskReport)}, {"role", "EVIDENCE"}})
                  .status,
              200);

    as(users::technician);
    const HttpResult attached =
        send("POST", kTasks + ids::openForTechnician + "/attachments/", {{"file_uuid", toStdString(mine)}});
    ASSERT_EQ(attached.status, 200) << attached.body.toStdString();
    as(users::labViewer);
    // The download that gave this viewer 404 now succeeds: attaching the file opened it to those
    // who may read the task.
    EXPECT_EQ(client.get(files + mine + "/download/").status, 200);
    // The client is shared, so the laboratory and tenant set by as() are taken off before the
    // teacher signs in; otherwise the request would still carry them.
    client.removeHeader("X-Facility-Id");
    client.removeHeader("X-Tenant-Id");
    signInAs(users::teacher);
    // Attaching opens the file to readers of the task only: the teacher, who is not one, still
    // finds nothing.
    EXPECT_EQ(client.get(files + mine + "/download/").status, 404);
}

}  // namespace
}  // namespace nuvra::sandbox
