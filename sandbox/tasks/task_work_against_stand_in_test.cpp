// Tasks worked by the demo laboratory's people against the stand-in run as
// its own process: work given to a group or queue reaches its members only, a
// finished task stays finished, a delegation ends when revoked or expired,
// reminders fire into their owner's inbox and assignments notify as each
// person's preferences allow. Every step is read back.

#include "platform/common/json.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/work_groups/work_group_demo_data.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <QDateTime>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace nuvra::sandbox::task_work_journey {
namespace {

using testsupport::HttpClient;
using testsupport::HttpResult;
namespace world = nuvra::testing::demo_ids;

const QString kTasks = QStringLiteral("/api/v1/assignments/tasks/");
// noticesOf reads this one page and no further, so its counts cover at most 100 notifications of
// an account.
const QString kInbox = QStringLiteral("/api/v1/notifications/inbox/?page_size=100");
// Ends in an open scope parameter that myWork fills in. Finished tasks are asked for too, so a
// task that is missing from the answer is not missing merely because it was completed or voided.
const QString kMyWork = QStringLiteral("/api/v1/my-work/?page_size=200&include_terminal=true&scope=");
const QString kLabAdminEmail = QStringLiteral("lab.admin@demo.nuvra.local");

// Keeps the milliseconds: cut to whole seconds, a moment two seconds ahead could come up to one
// second early and leave the tests too little time to look at the state before it.
std::string inSeconds(int seconds) {
    return toStdString(QDateTime::currentDateTimeUtc().addSecs(seconds).toString(Qt::ISODateWithMs));
}

// Lets a test speak for several people in turn. The helpers take an email, find that account's
// signed-in client and go through the HTTP routes, so what they return is what that person is
// shown. They record a failed request with EXPECT, and the test itself decides with ASSERT whether
// it can go on.
class TaskWorkAgainstStandIn : public nuvra::testing::StandInProcessFixture {
protected:
    TaskWorkAgainstStandIn() : StandInProcessFixture("TaskWork") {}

    // A client signed in as the account, working at the demo laboratory.
    HttpClient& as(const QString& email) {
        // Looking up a new email inserts an empty pointer, which the check below takes as the sign
        // that the account has not signed in yet. Because this is a reference, the client made
        // here lands in the map.
        auto& client = clients[email];
        if (!client) {
            client = std::make_unique<HttpClient>(quint16(QUrl(standIn.origin()).port()));
            const QString bearer = standIn.signIn(email, password);
            // An ASSERT returns without a value and so does not compile in a function that returns
            // something; the helpers of this class use EXPECT for that reason.
            EXPECT_FALSE(bearer.isEmpty()) << email.toStdString();
            client->setHeader("Authorization", "Bearer " + bearer.toUtf8());
            client->setHeader("X-Tenant-Id", world::tenant.toUtf8());
            client->setHeader("X-Organization-Id", world::organization.toUtf8());
            client->setHeader("X-Facility-Id", world::laboratory.toUtf8());
            client->setHeader("X-Application-Code", "laboratory");
        }
        // Later calls get the same client with the same headers, so a header that a test removes
        // stays off for that account until the test ends.
        return *client;
    }
    // The default body is an empty object, so actions that need no input, such as claim or
    // restore, still send valid JSON.
    HttpResult post(const QString& email, const QString& path, const Json& body = Json::object()) {
        return as(email).post(path, body);
    }
    // Reads the task as this account sees it; the flags and actions in it differ from viewer to
    // viewer. After a failed read the caller gets an empty object instead of the error body.
    Json task(const QString& email, const QString& id) {
        const HttpResult answer = as(email).get(kTasks + id + "/");
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.status == 200 ? answer.json()["data"] : Json::object();
    }
    // Reads the task afresh on each call instead of using an earlier answer, which is what allows
    // the delegation test to poll it until an action disappears.
    QStringList actions(const QString& email, const QString& id) { return readStringList(task(email, id), "available_actions"); }
    // The ids of the items My Work lists for the account under the scope.
    QStringList myWork(const QString& email, const char* scope) {
        QStringList found;
        const HttpResult answer = as(email).get(kMyWork + QLatin1String(scope));
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        // The parsed body is held by name for the length of the loop: before C++23, a range over a
        // part of a temporary does not keep that temporary alive.
        const Json body = answer.json();
        for (const Json& item : body["data"]["items"]) found << readString(item, "id");
        return found;
    }
    // The titles of the account's notifications that open the task.
    QStringList noticesOf(const QString& email, const QString& taskId) {
        QStringList titles;
        const HttpResult answer = as(email).get(kInbox);
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        const Json body = answer.json();
        for (const Json& item : body["data"]["results"]) {
            // Matches by the uuid of the record the notification opens, since two tasks may share
            // a title. The titles keep the order of the inbox answer.
            if (readString(readObject(item, "action_ref_json"), "resource_uuid") == taskId) titles << readString(item, "title");
        }
        return titles;
    }
    // Creates the task as the administrator, which is why the ASSIGNED_BY_ME checks look at that
    // account. A failed creation gives an empty id, so callers assert on the id before they use it
    // in a path.
    QString createGivenTo(const char* type, const QString& uuid, const char* title) {
        const HttpResult created = post(world::emails::administrator, kTasks,
                                        {{"tenant_id", toStdString(world::tenant)},
                                         {"title", title},
                                         {"scope_type", "FACILITY"},
                                         {"scope_uuid", toStdString(world::laboratory)},
                                         {"assignee_type", type},
                                         {"assignee_uuid", toStdString(uuid)}});
        EXPECT_EQ(created.status, 201) << created.body.toStdString();
        return created.status == 201 ? readString(created.json()["data"], "uuid") : QString();
    }

    // One client for each email. GoogleTest builds a new fixture object for each test, so sign-ins
    // and changed headers do not carry over from one test to the next.
    std::map<QString, std::unique_ptr<HttpClient>> clients;
};

// Moves one task from a group to another and looks at both sides after each step: who is offered
// it, who finds it in My Work and who was told. Notices are counted for this task's id, so the
// technician's one notice stems from the creation and the director's from the reassignment.
TEST_F(TaskWorkAgainstStandIn, AGroupsTaskReachesItsMembersOnlyAndANewGroupReplacesThem) {
    const QString id = createGivenTo("WORK_GROUP", workgroupdemo::collectionTeamId, "Collect the home samples");
    ASSERT_FALSE(id.isEmpty());

    // The technician is in the collection team; the director is not.
    EXPECT_TRUE(actions(world::emails::technician, id).contains("CLAIM"));
    EXPECT_FALSE(actions(world::emails::labDirector, id).contains("CLAIM"));
    EXPECT_TRUE(myWork(world::emails::technician, "SHARED").contains(id));
    EXPECT_FALSE(myWork(world::emails::labDirector, "ALL").contains(id));
    EXPECT_TRUE(myWork(world::emails::administrator, "ASSIGNED_BY_ME").contains(id));
    EXPECT_EQ(noticesOf(world::emails::technician, id).size(), 1);

    // Given to the quality committee, whose member is the director.
    const HttpResult moved = post(world::emails::administrator, kTasks + id + "/reassign/",
                                  {{"new_assignee_type", "WORK_GROUP"},
                                   {"new_assignee_uuid", toStdString(workgroupdemo::qualityCommitteeId)},
                                   {"expected_revision", readInt(task(world::emails::administrator, id), "revision", 0)}});
    // The revision in the body is read just before the call, because a reassignment that names an
    // outdated one is answered with 409. Everything below presumes the move, so the test stops if
    // it failed.
    ASSERT_EQ(moved.status, 200) << moved.body.toStdString();
    EXPECT_FALSE(actions(world::emails::technician, id).contains("CLAIM"));
    // The action list only says what is offered. The claim is also sent directly, to show that the
    // server itself refuses someone who is no longer in the task's group.
    EXPECT_EQ(post(world::emails::technician, kTasks + id + "/claim/").status, 403);
    // The administrator is still the one who gave the task out, so changing the group does not
    // take it off this list.
    EXPECT_TRUE(myWork(world::emails::administrator, "ASSIGNED_BY_ME").contains(id));
    EXPECT_EQ(noticesOf(world::emails::labDirector, id).size(), 1);
    ASSERT_TRUE(actions(world::emails::labDirector, id).contains("CLAIM"));
    const HttpResult claimed = post(world::emails::labDirector, kTasks + id + "/claim/");
    ASSERT_EQ(claimed.status, 200) << claimed.body.toStdString();
    // Claiming does two things: it sets the task to IN_PROGRESS, and it makes the director its
    // holder, so a task that was shared work now counts as personal.
    EXPECT_EQ(readString(task(world::emails::administrator, id), "status"), "IN_PROGRESS");
    EXPECT_TRUE(myWork(world::emails::labDirector, "PERSONAL").contains(id));
}

// Takes the task through its three stages, each worked by another person. No call completes the
// task itself; its status becomes COMPLETED through the last participant's completion.
TEST_F(TaskWorkAgainstStandIn, TheSequentialDemoTaskCompletesThroughItsQueueStage) {
    const QString id = world::tasks::sequential;
    struct Stage {
        const char* participant;
        QString worker;
    };
    // The rows stand in the order of the sequence and must stay so: each pass of the loop claims
    // and completes its stage before the next one is touched.
    const Stage stages[] = {{"6f1c2a10-0000-4000-8000-00000000e401", world::emails::technician},
                            {"6f1c2a10-0000-4000-8000-00000000e402", kLabAdminEmail},
                            {"6f1c2a10-0000-4000-8000-000000062001", world::emails::labDirector}};
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.participant);
        // The administrator tries before the worker claims, so the 403 comes from not belonging to
        // the stage and cannot come from the stage being held by someone else. Being able to
        // assign tasks gives no right to work them.
        const QString path = kTasks + id + "/participants/" + stage.participant + "/";
        // The administrator belongs to none of the stages.
        EXPECT_EQ(post(world::emails::administrator, path + "claim/").status, 403);
        const HttpResult claimed = post(stage.worker, path + "claim/");
        ASSERT_EQ(claimed.status, 200) << claimed.body.toStdString();
        const HttpResult done = post(stage.worker, path + "complete/", {{"remarks", "Done"}});
        ASSERT_EQ(done.status, 200) << done.body.toStdString();
    }
    EXPECT_EQ(readString(task(world::emails::administrator, id), "status"), "COMPLETED");
}

TEST_F(TaskWorkAgainstStandIn, AFinishedTaskIsNeitherRoutedNorReassigned) {
    const QString finished = world::tasks::completed;
    // Kept to compare with the revision after the two refused calls: a refusal that had still
    // written to the task would show as a higher number.
    const qint64 revision = readInt(task(world::emails::administrator, finished), "revision", 0);
    const HttpResult routed = post(world::emails::administrator, kTasks + finished + "/route-by-policy/",
                                   {{"routing_policy_uuid", "6f1c2a10-0000-4000-8000-00000000e601"}});
    EXPECT_EQ(routed.status, 409) << routed.body.toStdString();
    // The status alone does not tell why the call was refused, because an outdated revision is
    // answered with 409 as well. The code TASK_FINISHED names the reason.
    EXPECT_EQ(readString(routed.json(), "code"), "TASK_FINISHED") << routed.body.toStdString();
    const HttpResult reassigned =
        post(world::emails::administrator, kTasks + finished + "/reassign/",
             {{"new_assignee_type", "USER_ACCOUNT"}, {"new_assignee_uuid", toStdString(world::users::labDirector)}});
    EXPECT_EQ(reassigned.status, 409) << reassigned.body.toStdString();
    const Json reread = task(world::emails::administrator, finished);
    EXPECT_EQ(readString(reread, "status"), "COMPLETED");
    EXPECT_EQ(readInt(reread, "revision", 0), revision);

    // Routing carries the revision it was read at.
    const QString open = world::tasks::manualByTechnician;
    const qint64 current = readInt(task(world::emails::administrator, open), "revision", 0);
    // Sends a revision one behind the stored one: if the task stands at 3, the call carries 2 and
    // is refused, and the read that follows must still give 3.
    EXPECT_EQ(post(world::emails::administrator, kTasks + open + "/route-by-policy/",
                   {{"routing_policy_uuid", "6f1c2a10-0000-4000-8000-00000000e601"}, {"expected_revision", current - 1}})
                  .status,
              409);
    EXPECT_EQ(readInt(task(world::emails::administrator, open), "revision", 0), current);
}

// Ends a delegation in three ways: revoked with a reason, revoked without one, and run out. The
// first and the last use the same manual task, so the first delegation has to be revoked before
// the second is made.
TEST_F(TaskWorkAgainstStandIn, ARevokedOrExpiredDelegationLeavesTheDelegateWithoutActions) {
    const QString manual = world::tasks::manualByTechnician;
    const Json director{{"delegatee_uuid", toStdString(world::users::labDirector)}, {"reason", "On leave"}};
    ASSERT_EQ(post(world::emails::technician, kTasks + manual + "/delegate/", director).status, 200);
    EXPECT_TRUE(actions(world::emails::labDirector, manual).contains("CLAIM"));
    EXPECT_EQ(noticesOf(world::emails::labDirector, manual).size(), 1);
    ASSERT_EQ(post(world::emails::technician, kTasks + manual + "/revoke-delegation/", {{"reason", "Back"}}).status, 200);
    EXPECT_FALSE(actions(world::emails::labDirector, manual).contains("CLAIM"));
    // Losing the action is not enough: the delegate's claim must be refused too when it is sent
    // without looking at the offered actions.
    EXPECT_EQ(post(world::emails::labDirector, kTasks + manual + "/claim/").status, 403);

    // The holder of a record task delegates it and may revoke it too.
    const QString held = world::tasks::inProgressForTechnician;
    ASSERT_EQ(post(world::emails::technician, kTasks + held + "/delegate/", director).status, 200);
    const HttpResult revoked = post(world::emails::technician, kTasks + held + "/revoke-delegation/");
    EXPECT_EQ(revoked.status, 200) << revoked.body.toStdString();
    // A null value and a missing key both pass here, since operator[] on a non-const JSON object
    // yields null for a key it does not hold.
    EXPECT_TRUE(task(world::emails::technician, held)["active_delegation"].is_null());

    // A delegation past its expiry ends by itself.
    Json brief = director;
    // Two seconds leave time to see that the delegation works at first and keep the wait for its
    // end short. The expiry goes into a copy, so the body used above stays without one.
    brief["expires_at"] = inSeconds(2);
    ASSERT_EQ(post(world::emails::technician, kTasks + manual + "/delegate/", brief).status, 200);
    EXPECT_TRUE(actions(world::emails::labDirector, manual).contains("CLAIM"));
    // Polls for up to ten seconds instead of sleeping for a fixed time, and goes on once CLAIM is
    // gone. Between the delegation and its end the test only reads, so nothing but the clock can
    // have ended it.
    EXPECT_TRUE(nuvra::testing::waitUntil([&] { return !actions(world::emails::labDirector, manual).contains("CLAIM"); },
                                          std::chrono::seconds(10)));
    EXPECT_TRUE(task(world::emails::technician, manual)["active_delegation"].is_null());
}

TEST_F(TaskWorkAgainstStandIn, AReminderIsItsOwnersAndFiresIntoTheirInbox) {
    const QString id = world::tasks::openForTechnician;
    const QString path = kTasks + id + "/reminders/";
    // The demo inbox already names this task.
    const qsizetype before = noticesOf(world::emails::technician, id).size();
    const HttpResult added = post(world::emails::technician, path, {{"remind_at", inSeconds(2)}});
    ASSERT_EQ(added.status, 200) << added.body.toStdString();
    // The technician may have other reminders on this task, so the uuid from the answer is used to
    // pick out the new one in the lists below.
    const QString reminder = readString(added.json()["data"], "uuid");

    // Someone else on the task neither lists nor removes it.
    const HttpResult others = as(kLabAdminEmail).get(path);
    ASSERT_EQ(others.status, 200);
    const Json listed = others.json();
    // The lab admin may have reminders of their own here. Each entry is therefore compared with
    // the new uuid instead of expecting an empty list.
    for (const Json& entry : listed["data"]) EXPECT_NE(readString(entry, "uuid"), reminder);
    // Answered as not found and not as forbidden: for anyone but its owner the reminder does not
    // exist. That it fires later shows that this call did not remove it.
    EXPECT_EQ(as(kLabAdminEmail).del(path + reminder + "/").status, 404);

    // The inbox already held notices for this task, so the wait is for their number to grow: with
    // one notice before, it ends at two. Fifteen seconds leave ample room after the two-second
    // reminder falls due.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return noticesOf(world::emails::technician, id).size() > before; },
                                          std::chrono::seconds(15)));
    // Takes the first title as that of the newest notice, so this check depends on the inbox
    // listing new entries before old ones.
    EXPECT_TRUE(noticesOf(world::emails::technician, id)
                    .front()
                    .contains(readString(task(world::emails::technician, id), "task_number")));
    // Stays empty if the owner's list no longer holds the reminder, so the comparison with SENT
    // fails then too. A fired reminder is kept in the list with its new status.
    QString status;
    const Json own = as(world::emails::technician).get(path).json();
    for (const Json& entry : own["data"]) {
        if (readString(entry, "uuid") == reminder) status = readString(entry, "status");
    }
    EXPECT_EQ(status, "SENT");
}

TEST_F(TaskWorkAgainstStandIn, AnAssignmentNotifiesTheAssigneeUnlessTheyTurnedItOff) {
    // The director turns the notice off before the tasks below are created; both rows then count
    // notices of tasks assigned after the change.
    const HttpResult off =
        post(world::emails::labDirector, QStringLiteral("/api/v1/notifications/preferences/app-settings/"),
             {{"application", "my_work"}, {"channel", "IN_APP"}, {"enabled", false}, {"event_type", "nuvra.task.assigned"}});
    ASSERT_EQ(off.status, 200) << off.body.toStdString();
    struct Row {
        QString email;
        QString user;
        qsizetype notices;
    };
    // The technician, whose settings are untouched, is the control: one notice there shows that an
    // assignment does notify, so the director's zero can be put down to the preference.
    const Row rows[] = {{world::emails::technician, world::users::technician, 1},
                        {world::emails::labDirector, world::users::labDirector, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.email.toStdString());
        const QString id = createGivenTo("USER_ACCOUNT", row.user, "Check the fridge log");
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(noticesOf(row.email, id).size(), row.notices);
    }
}

TEST_F(TaskWorkAgainstStandIn, EachAttachmentHasItsOwnIdAndEveryDemoNotificationOpensItsTask) {
    const QString contract = world::tasks::withContract;
    const QString signedReport = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e705");
    // Removing an attachment marks it inactive and leaves it in the list, which is why two entries
    // are still expected below.
    ASSERT_EQ(post(world::emails::technician, kTasks + contract + "/attachments/" + signedReport + "/remove/").status, 200);
    // Keyed by uuid, so that two attachments with the same id would fall together into one entry
    // and fail the size check.
    std::map<std::string, bool> active;
    const Json reread = task(world::emails::technician, contract);
    for (const Json& attachment : reread["attachments"]) {
        active[attachment.value("uuid", "")] = attachment.value("is_active", false);
    }
    // The size has to be checked before the lookups below, because operator[] on the map adds an
    // entry for a key it does not find.
    EXPECT_EQ(active.size(), 2u);
    EXPECT_FALSE(active[signedReport.toStdString()]);
    EXPECT_TRUE(active["6f1c2a10-0000-4000-8000-00000000e704"]);

    for (const QString& email : {world::emails::technician, world::emails::administrator}) {
        SCOPED_TRACE(email.toStdString());
        const Json inbox = as(email).get(kInbox).json();
        // Counts the notifications that name a record. Without it, an inbox in which none does
        // would pass although no task had been opened.
        int named = 0;
        for (const Json& item : inbox["data"]["results"]) {
            const QString id = readString(readObject(item, "action_ref_json"), "resource_uuid");
            // A notification without a record uuid has nothing to open and is passed over; each of
            // the others must open as a task for the account that received it.
            if (id.isEmpty()) continue;
            ++named;
            EXPECT_EQ(as(email).get(kTasks + id + "/").status, 200) << id.toStdString();
        }
        EXPECT_GT(named, 0);
    }
}

// Two people are named and only the technician acts: the task completes although the director has
// neither claimed nor completed a part.
TEST_F(TaskWorkAgainstStandIn, AnyOneModeCompletesOnTheFirstCompletion) {
    const QString manual = world::tasks::manualByTechnician;
    const HttpResult configured = post(world::emails::administrator, kTasks + manual + "/assignment-policy/",
                                       {{"mode", "ANY_ONE"},
                                        {"participants", Json::array({{{"assignee_type", "USER_ACCOUNT"},
                                                                       {"assignee_uuid", toStdString(world::users::technician)},
                                                                       {"is_required", true}},
                                                                      {{"assignee_type", "USER_ACCOUNT"},
                                                                       {"assignee_uuid", toStdString(world::users::labDirector)},
                                                                       {"is_required", false}}})}});
    ASSERT_EQ(configured.status, 200) << configured.body.toStdString();
    // The participant's uuid is taken from the answer, as the request names people only. Index 0
    // is the technician as long as the answer keeps the order of the request.
    const QString mine = readString(configured.json()["data"]["participants"][0], "uuid");
    const QString path = kTasks + manual + "/participants/" + mine + "/";
    ASSERT_EQ(post(world::emails::technician, path + "claim/").status, 200);
    ASSERT_EQ(post(world::emails::technician, path + "complete/", {{"remarks", "Ordered"}}).status, 200);
    EXPECT_EQ(readString(task(world::emails::administrator, manual), "status"), "COMPLETED");
}

TEST_F(TaskWorkAgainstStandIn, AnOffsetReminderFollowsTheDueMoment) {
    const QString manual = world::tasks::manualByTechnician;
    // The reminder is set first and the due moment moved afterwards, so the time expected at the
    // end can only come from working out the offset again.
    const HttpResult added = post(world::emails::technician, kTasks + manual + "/reminders/", {{"offset_minutes", 60}});
    ASSERT_EQ(added.status, 200) << added.body.toStdString();
    const QString reminder = readString(added.json()["data"], "uuid");
    // Three days ahead puts the reminder two days and 23 hours away, so it cannot fire while the
    // test runs.
    const QDateTime due = QDateTime::currentDateTimeUtc().addDays(3);
    const HttpResult moved = as(world::emails::technician)
                                 .patch(kTasks + manual + "/",
                                        {{"due_at", toStdString(due.toString(Qt::ISODateWithMs))},
                                         {"expected_revision", readInt(task(world::emails::technician, manual), "revision", 0)}});
    ASSERT_EQ(moved.status, 200) << moved.body.toStdString();
    QDateTime fires;
    const Json listed = as(world::emails::technician).get(kTasks + manual + "/reminders/").json();
    for (const Json& entry : listed["data"]) {
        if (readString(entry, "uuid") == reminder) fires = QDateTime::fromString(readString(entry, "fire_at"), Qt::ISODateWithMs);
    }
    // Still invalid if the reminder was not listed or its time could not be read; the test stops
    // here instead of comparing an invalid moment.
    ASSERT_TRUE(fires.isValid());
    // The offset counts back from the due moment: 60 minutes are 3600 seconds, so a task due at
    // 12:00:00.250 reminds at 11:00:00.250. The due moment was sent with its milliseconds, which
    // allows an exact comparison.
    EXPECT_EQ(fires.toMSecsSinceEpoch(), due.addSecs(-3600).toMSecsSinceEpoch());
}

TEST_F(TaskWorkAgainstStandIn, MyWorkCompletesATaskOnlyByItsContract) {
    const QString contract = world::tasks::withContract;
    // My Work has a completion route of its own, which must hold to the same contract as the
    // task's route. The call brings no completion data, and the code shows that the open checklist
    // is the rule reported.
    const HttpResult refused = post(world::emails::technician, "/api/v1/my-work/NATIVE_TASKS/" + contract + "/actions/COMPLETE/");
    EXPECT_EQ(refused.status, 400) << refused.body.toStdString();
    EXPECT_EQ(readString(refused.json(), "code"), "CHECKLIST_INCOMPLETE");
    EXPECT_EQ(readString(task(world::emails::technician, contract), "status"), "IN_PROGRESS");
}

TEST_F(TaskWorkAgainstStandIn, ARestoredTaskTakesBackItsStatusAndRecordTasksOfferNoVoid) {
    // Even the administrator, who is offered VOID on the manual task below, is not offered it on a
    // task that belongs to a record.
    EXPECT_FALSE(actions(world::emails::administrator, world::tasks::openForTechnician).contains("VOID"));
    const QString manual = world::tasks::manualByTechnician;
    ASSERT_TRUE(actions(world::emails::administrator, manual).contains("VOID"));
    // Claimed first so that the task is IN_PROGRESS when it is voided. Restored to that status, it
    // can be told from a task that merely went back to being unclaimed.
    ASSERT_EQ(post(world::emails::technician, kTasks + manual + "/claim/").status, 200);
    ASSERT_EQ(post(world::emails::administrator, kTasks + manual + "/void/", {{"reason", "By mistake"}}).status, 200);
    const HttpResult restored = post(world::emails::administrator, kTasks + manual + "/restore/");
    ASSERT_EQ(restored.status, 200) << restored.body.toStdString();
    EXPECT_EQ(readString(task(world::emails::administrator, manual), "status"), "IN_PROGRESS");
    // The holder comes back together with the status: the technician can complete the task at
    // once, without claiming it again.
    EXPECT_TRUE(actions(world::emails::technician, manual).contains("COMPLETE"));
}

TEST_F(TaskWorkAgainstStandIn, BadInputAndWritesToAFinishedTaskAreRefused) {
    const QString finished = kTasks + world::tasks::completed + "/";
    struct Row {
        const char* name;
        QString email;
        QString path;
        Json body;
        int status;
    };
    const QString& admin = world::emails::administrator;
    const QString& technician = world::emails::technician;
    const QString complete = kTasks + world::tasks::withContract + "/complete/";
    // Writes that conflict with the finished state expect 409, and input of the wrong shape or
    // type expects 400. The finished-task rows carry well-formed bodies, so that the state of the
    // task is what refuses them.
    const Row rows[] = {
        {"comment on a finished task", admin, finished + "comments/", {{"body", "Late"}}, 409},
        {"checklist item on a finished task", admin, finished + "checklist/", {{"title", "Late"}}, 409},
        {"reminder on a finished task", admin, finished + "reminders/", {{"remind_at", inSeconds(3600)}}, 409},
        {"delegation of a finished task",
         admin,
         finished + "delegate/",
         {{"delegatee_uuid", toStdString(world::users::labDirector)}},
         409},
        {"completion data of the wrong type",
         technician,
         complete,
         {{"completion_data", {{"summary", "ok"}, {"reading", "high"}}}},
         400},
        {"completion data that is no object", technician, complete, {{"completion_data", "x"}}, 400},
        {"saved view filters as a list",
         admin,
         QStringLiteral("/api/v1/assignments/saved-views/"),
         {{"name", "Mine"}, {"workspace_key", "my_work"}, {"filters", Json::array({"a"})}},
         400},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HttpResult answer = post(row.email, row.path, row.body);
        EXPECT_EQ(answer.status, row.status) << answer.body.toStdString();
    }
    // A status code does not show whether something was written before the refusal, so both tasks
    // are read again. The finished task has no comments or checklist items of its own, so the late
    // ones would be the only entries.
    const Json reread = task(admin, world::tasks::completed);
    EXPECT_TRUE(reread["comments"].empty());
    EXPECT_TRUE(reread["checklist"].empty());
    EXPECT_EQ(readString(task(world::emails::technician, world::tasks::withContract), "status"), "IN_PROGRESS");
}

TEST_F(TaskWorkAgainstStandIn, ATaskOnHoldIsTakenUpAgainByStartingIt) {
    // The third task of the administration demo is on hold, the administrator's own.
    const QString held = QStringLiteral("6f1c2a10-0000-4000-8000-0000000f0003");
    // Checks the starting point first: if the demo data changes, the test stops here and not at a
    // later step that is harder to explain.
    ASSERT_EQ(readString(task(world::emails::administrator, held), "status"), "ON_HOLD");
    ASSERT_TRUE(actions(world::emails::administrator, held).contains("START"));
    // A task on hold is not up for grabs: the technician, who does not hold it, is not offered
    // START.
    EXPECT_FALSE(actions(world::emails::technician, held).contains("START"));
    const HttpResult started = post(world::emails::administrator, kTasks + held + "/start/");
    ASSERT_EQ(started.status, 200) << started.body.toStdString();
    EXPECT_EQ(readString(task(world::emails::administrator, held), "status"), "IN_PROGRESS");
}

TEST_F(TaskWorkAgainstStandIn, ARecordsTaskLivesWhereItsRecordDoes) {
    // The client sends a record's task without a scope, and with a facility only when the console chose one.
    const QString request = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a001");
    struct Case {
        const char* name;
        QString record;
        // Left empty, it means that the request goes out without the header, not with an empty
        // one.
        QByteArray facilityHeader;
        int status;
    };
    const Case cases[] = {
        {"no facility chosen", request, {}, 201},
        {"another facility chosen", request, world::education.toUtf8(), 201},
        {"a request the tenant does not hold", QStringLiteral("6f1c2a10-0000-4000-8000-00000000dead"), {}, 404},
    };
    // This is the client kept by the fixture, so the facility header stays off for all the cases,
    // and the one case that wants a facility adds it to its own request.
    HttpClient& admin = as(world::emails::administrator);
    admin.removeHeader("X-Facility-Id");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name makes the title unique, so that looking for it in the task list cannot hit
        // a task made by another case.
        const std::string title = std::string("Follow the request: ") + c.name;
        QList<QPair<QByteArray, QByteArray>> headers;
        if (!c.facilityHeader.isEmpty()) headers.append({"X-Facility-Id", c.facilityHeader});
        const Json body{{"tenant_id", toStdString(world::tenant)},
                        {"task_kind", "RESOURCE"},
                        {"source_resource", "laboratory.request"},
                        {"source_uuid", toStdString(c.record)},
                        {"assignee_type", "USER_ACCOUNT"},
                        {"assignee_uuid", toStdString(world::users::technician)},
                        {"title", title}};
        const HttpResult created =
            admin.send("POST", kTasks, QByteArray::fromStdString(body.dump()), "application/json", headers);
        ASSERT_EQ(created.status, c.status) << created.body.toStdString();
        if (c.status != 201) {
            EXPECT_TRUE(created.body.contains("not found")) << created.body.toStdString();
            // Shows that the refusal came before anything was stored: the tenant's tasks are
            // listed without a facility header and searched for the title.
            const HttpResult listed = admin.get(kTasks + "?tenant_id=" + world::tenant + "&page_size=500");
            ASSERT_EQ(listed.status, 200) << listed.body.toStdString();
            EXPECT_FALSE(listed.body.contains(QByteArray::fromStdString(title))) << "a task was made for no record";
            continue;
        }
        // The technician, who works at the laboratory only, opens it and its record.
        const QString id = readString(created.json()["data"], "uuid");
        const Json reread = task(world::emails::technician, id);
        EXPECT_EQ(readString(reread, "title").toStdString(), title);
        EXPECT_EQ(readString(reread, "scope_type"), QStringLiteral("FACILITY"));
        // Holds for both cases that succeed: with the education facility in the header, the task
        // still gets the laboratory, because the scope follows the request's own row.
        EXPECT_EQ(readString(reread, "scope_uuid"), world::laboratory);
        EXPECT_EQ(readString(reread, "source_uuid"), c.record);
        EXPECT_TRUE(readStringList(reread, "available_actions").contains("START"));
        const HttpResult target = as(world::emails::technician).get(kTasks + id + "/open-target/");
        ASSERT_EQ(target.status, 200) << target.body.toStdString();
        // A missing flag counts as not allowed, so the check cannot pass on an answer that leaves
        // it out.
        EXPECT_TRUE(target.json()["data"].value("allowed", false)) << target.body.toStdString();
    }
}

}  // namespace
}  // namespace nuvra::sandbox::task_work_journey
