#include "platform/connectivity/connectivity_monitor.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/sync/sync_item_sender.h"
#include "platform/sync/sync_manager.h"
#include "platform/tasks/service/platform_task_service.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

// Ids of the stand-in's demo directory and demo tasks.
const char* const kTenant = "6f1c2a10-0000-4000-8000-000000000001";
const char* const kLaboratory = "6f1c2a10-0000-4000-8000-000000000100";
const QString& kOpenTask = nuvra::testing::demo_ids::tasks::openForTechnician;
const QString& kWorkingTask = nuvra::testing::demo_ids::tasks::inProgressForTechnician;
const QString& kSequentialTask = nuvra::testing::demo_ids::tasks::sequential;
// The participant of the sequential task whose turn comes first: completing it turns the entry at
// index 1 ACTIVE.
const QString kFirstStage = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e401");

// The task service against the stand-in run as its own process, signed in
// as the demo laboratory technician.
class TaskServiceAgainstStandIn : public testing::StandInProcessFixture {
protected:
    TaskServiceAgainstStandIn() : StandInProcessFixture("Tasks", testing::demo_ids::emails::technician) {}
    // Sets the tenant that task calls need; with none active they throw before sending anything.
    void onStarted() override { tasks_test::resetTaskWorld(kTenant, kLaboratory); }
    // Resetting with nullptr leaves no tenant active for whatever runs next. TearDown also runs
    // after a failed ASSERT, so the process is stopped even when a test ends half-way.
    void TearDown() override {
        tasks_test::resetTaskWorld(nullptr);
        standIn.stop();
    }

    PlatformTaskService service() { return PlatformTaskService(tasks_test::standInTaskOptions(standIn.origin(), token)); }

    // A service that asks the connectivity monitor whether it is offline, as the application's do.
    PlatformTaskService monitoredService() {
        PlatformTaskService::Options options = tasks_test::standInTaskOptions(standIn.origin(), token);
        // An empty function makes the service ask the process-wide monitor, so the status these
        // tests read is the one that decides whether a completion is queued.
        options.isOffline = {};
        return PlatformTaskService(std::move(options));
    }
};

// True only for an array holding exactly one "COMPLETE". A missing key, a value that is no array,
// or ["COMPLETE", "COMPLETE"] gives false, so a mark added twice would be noticed too.
bool marksQueuedCompletion(const PlatformTaskModel& task) {
    const Json* pending = findMember(task.metadata, kOfflinePendingActionsKey);
    return pending != nullptr && pending->is_array() && pending->size() == 1 && pending->at(0) == "COMPLETE";
}

// Follows one task from claim to completion. The claim has to come first, because the technician
// may not complete the task while it is OPEN, and each accepted write counts towards the revision
// checked at the end.
TEST_F(TaskServiceAgainstStandIn, WorksTheDemoTasksAsTheTechnician) {
    auto calls = service();
    const PlatformTaskModel open = runTask(calls.getTaskDetail(kOpenTask));
    EXPECT_EQ(open.revision, 1);
    EXPECT_TRUE(open.canClaim());

    try {
        // The task stands at revision 1, so an expected revision of 7 is a conflict. The refusal
        // must leave the cached copy as it was, because the next claim relies on it.
        runTask(calls.claimTask(kOpenTask, 7));
        FAIL() << "a stale revision was accepted";
    } catch (const NuvraApiException& e) {
        EXPECT_EQ(e.error().statusCode, 409);
        EXPECT_EQ(e.error().code, "REVISION_CONFLICT");
    }
    EXPECT_EQ(PlatformTaskService::findCachedTask(kOpenTask)->revision, 1);
    // No revision is passed, so the service sends the cached one, 1, and the claim goes through.
    const PlatformTaskModel claimed = runTask(calls.claimTask(kOpenTask));
    EXPECT_EQ(claimed.status, "IN_PROGRESS");
    EXPECT_EQ(claimed.revision, 2);
    EXPECT_TRUE(claimed.canComplete());

    const TaskCommentModel comment = runTask(calls.addComment(kOpenTask, QStringLiteral("Received at the bench")));
    // The answer holds only the comment; the service adds it to the cached task itself, without
    // another read.
    EXPECT_EQ(PlatformTaskService::findCachedTask(kOpenTask)->comments.back().uuid, comment.uuid);
    runTask(calls.deleteComments(kOpenTask, {comment.uuid}));
    const TaskChecklistItemModel item = runTask(calls.addChecklistItem(kOpenTask, QStringLiteral("Label the tube")));
    EXPECT_TRUE(runTask(calls.setChecklistItemCompleted(kOpenTask, item.uuid, true)).isCompleted);
    runTask(calls.removeChecklistItem(kOpenTask, item.uuid));

    const TaskAttachmentModel attached = runTask(calls.uploadAndAttachFile(kOpenTask, "tube label", "label.txt"));
    EXPECT_EQ(attached.filenameSnapshot, "label.txt");
    // The bytes come back through the path named by the attachment, which shows that the upload
    // and the link to the task concern the same file.
    EXPECT_EQ(runTask(calls.downloadAttachmentBytes(attached.downloadPath)), "tube label");
    EXPECT_FALSE(runTask(calls.removeAttachment(kOpenTask, attached.uuid)).isActive);

    EXPECT_EQ(runTask(calls.watchTask(kOpenTask)).userUuid, testing::demo_ids::users::technician);
    EXPECT_TRUE(runTask(calls.unwatchTask(kOpenTask)));
    // This test has made no delegation, so there is nothing to revoke. The refusal does not count
    // towards the final revision.
    EXPECT_THROW(runTask(calls.revokeDelegation(kOpenTask, QString())), NuvraApiException);

    const auto reminders = runTask(calls.getTaskReminders(kOpenTask));
    // ASSERT ends the test here on a wrong size, so that reminders[1] is never read out of range.
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_TRUE(reminders[1].isSent());
    EXPECT_TRUE(runTask(calls.resolveOpenTarget(kOpenTask)).allowed);
    // The technician may not assign: only the own queues can be read.
    EXPECT_THROW(runTask(calls.getTaskQueues()), NuvraApiException);
    // The laboratory's two active queues, the tenant's desk and the organization's intake desk.
    EXPECT_EQ(runTask(calls.getTaskQueues(true)).size(), 4u);
    // Routing policies are read only by those who assign.
    try {
        runTask(calls.getRoutingPolicies(QStringLiteral("laboratory.result_set")));
        FAIL() << "the technician read the routing policies";
    } catch (const NuvraApiException& e) {
        EXPECT_EQ(e.error().statusCode, 403);
    }

    const PlatformTaskModel completed = runTask(calls.completeTask(kOpenTask, QStringLiteral("Done")));
    EXPECT_EQ(completed.status, "COMPLETED");
    // Ten accepted writes since the claim: comment added and deleted, checklist item added, ticked
    // and removed, file attached and removed, watch, unwatch, and the completion itself. From
    // revision 2 that gives 12; reads and refused calls add nothing.
    EXPECT_EQ(completed.revision, claimed.revision + 10);

    const PlatformTaskModel released = runTask(calls.releaseClaim(kWorkingTask));
    EXPECT_EQ(released.status, "OPEN");
    // The revision comes from the release's answer, because a release does not update the cached
    // copy.
    EXPECT_EQ(runTask(calls.startTask(kWorkingTask, released.revision)).status, "IN_PROGRESS");
}

TEST_F(TaskServiceAgainstStandIn, ParticipantsAndRefusals) {
    auto calls = service();
    EXPECT_EQ(runTask(calls.claimTaskParticipant(kSequentialTask, kFirstStage)).state, "CLAIMED");
    // Completing the first stage passes the turn on: the answered task shows the second
    // participant as ACTIVE. The finished stage can then no longer be released.
    const PlatformTaskModel task = runTask(calls.completeTaskParticipant(kSequentialTask, kFirstStage, QStringLiteral("ok")));
    EXPECT_EQ(task.participants.at(1).state, "ACTIVE");
    EXPECT_THROW(runTask(calls.releaseTaskParticipant(kSequentialTask, kFirstStage)), NuvraApiException);
    try {
        runTask(calls.restoreTask(testing::demo_ids::tasks::voided, 1));
        FAIL() << "the technician restored a task";
    } catch (const NuvraApiException& e) {
        EXPECT_EQ(e.error().statusCode, 403);
    }
    try {
        // A task of another facility is answered as not found, not as forbidden.
        runTask(calls.getTaskDetail(testing::demo_ids::tasks::otherFacility));
        FAIL() << "a task of another facility was shown";
    } catch (const NuvraApiException& e) {
        EXPECT_EQ(e.error().statusCode, 404);
    }
}

TEST_F(TaskServiceAgainstStandIn, TheDialogWritesReachTheStandIn) {
    auto calls = service();
    const QString& manual = testing::demo_ids::tasks::manualByTechnician;
    const PlatformTaskModel read = runTask(calls.getTaskDetail(manual));
    TaskUpdateRequest edit;
    edit.expectedRevision = read.revision;
    edit.title = QStringLiteral("Order tips");
    // An empty string that is set, unlike an optional left without a value.
    edit.description = QString();
    edit.priority = QStringLiteral("HIGH");
    edit.dueAt = QStringLiteral("2027-01-05T20:59:59Z");
    const PlatformTaskModel edited = runTask(calls.updateTask(manual, edit));
    EXPECT_EQ(edited.title, "Order tips");
    EXPECT_EQ(edited.revision, read.revision + 1);
    try {
        // The same request still expects the revision from before the first save, which is now one
        // behind.
        runTask(calls.updateTask(manual, edit));
        FAIL() << "a stale edit was saved";
    } catch (const NuvraApiException& e) {
        EXPECT_EQ(e.error().code, "REVISION_CONFLICT");
    }

    const TaskReminderModel reminder = runTask(calls.createTaskReminder(manual, 60));
    EXPECT_EQ(reminder.offsetMinutes, 60);
    EXPECT_TRUE(runTask(calls.deleteTaskReminder(manual, reminder.uuid)));

    const TaskDelegationModel delegation = runTask(
        calls.delegateTask(manual, testing::demo_ids::users::labAdministrator, QStringLiteral("2027-01-02T20:59:59Z"), "away"));
    EXPECT_EQ(delegation.delegateeDisplay, "Laboratory Administrator");

    // Taking a task over by reassigning it to oneself needs the assign right, which the technician lacks.
    TaskReassignRequest toSelf{QStringLiteral("USER_ACCOUNT"), testing::demo_ids::users::technician, {}, {}, std::nullopt};
    try {
        runTask(calls.reassignTask(manual, toSelf));
        FAIL() << "the technician reassigned a task without the assign right";
    } catch (const NuvraApiException& e) {
        EXPECT_EQ(e.error().statusCode, 403);
    }
    // Reminders and delegations move the revision; the refused reassign does not.
    const PlatformTaskModel reassigned = runTask(calls.getTaskDetail(manual));
    // Three accepted writes since the edit: the reminder created, the reminder deleted and the
    // delegation made.
    EXPECT_EQ(reassigned.revision, edited.revision + 3);
    EXPECT_THROW(runTask(calls.routeTaskByPolicy(manual, QStringLiteral("6f1c2a10-0000-4000-8000-00000000e601"))),
                 NuvraApiException);

    // Needs the revision just read, as the edited one is three behind. The refused routing in
    // between did not move it, so it is still current.
    const PlatformTaskModel voided = runTask(calls.voidTask(manual, reassigned.revision, QStringLiteral("Ordered already")));
    EXPECT_EQ(voided.status, "VOIDED");
}

TEST_F(TaskServiceAgainstStandIn, CompletionsMadeWhileTheStandInIsDownAreQueuedAndSentInOrderWhenItIsBack) {
    auto calls = monitoredService();
    auto& monitor = ConnectivityMonitor::instance();
    auto& queue = SyncManager::instance();
    runTask(queue.init());
    // The technician may not complete the open task before claiming it; his working task he may.
    EXPECT_EQ(runTask(calls.getTaskDetail(kOpenTask)).status, "OPEN");
    // These reads also put both tasks in the cache; a completion cannot be queued for a task that
    // has no cached copy.
    EXPECT_EQ(runTask(calls.getTaskDetail(kWorkingTask)).status, "IN_PROGRESS");
    EXPECT_EQ(monitor.status(), ConnectivityStatus::online);

    standIn.stop();
    // The monitor was online just before the stop and is offline after this call, so this
    // completion meets the outage itself while the next one starts with the monitor already
    // offline.
    const PlatformTaskModel refusedLater = runTask(calls.completeTask(kOpenTask, QStringLiteral("Done too early")));
    EXPECT_EQ(monitor.status(), ConnectivityStatus::offline);
    const PlatformTaskModel acceptedLater = runTask(calls.completeTask(kWorkingTask, QStringLiteral("Done offline")));
    // Not completed yet: the tasks keep their status and say a completion waits.
    EXPECT_EQ(refusedLater.status, "OPEN");
    EXPECT_EQ(acceptedLater.status, "IN_PROGRESS");
    for (const PlatformTaskModel& task : {refusedLater, acceptedLater}) {
        EXPECT_TRUE(marksQueuedCompletion(task));
        EXPECT_TRUE(marksQueuedCompletion(*PlatformTaskService::findCachedTask(task.uuid)));
    }
    ASSERT_EQ(queue.pendingCount(), 2);
    EXPECT_EQ(queue.pendingItems().at(0).metadata.at("task_uuid"), toStdString(kOpenTask));
    EXPECT_EQ(queue.pendingItems().at(1).metadata.at("task_uuid"), toStdString(kWorkingTask));

    const QString origin = standIn.origin();
    PlatformApiClient client =
        tasks_test::clientOn(QUrl(origin), token, testing::demo_ids::organization, testing::demo_ids::tenant);
    // The queue does not send by itself: it hands each item to this function.
    queue.setSender([&client](const SyncItem& item) { return sendSyncItem(client, item); });
    // While the stand-in is down an attempt sends nothing and loses nothing.
    runTask(queue.replay());
    EXPECT_EQ(queue.pendingCount(), 2);
    // The failed attempt is counted on the first item, but an outage is no refusal: both items
    // stay pending and none becomes a conflict.
    EXPECT_EQ(queue.pendingItems().at(0).retryCount, 1);
    EXPECT_EQ(queue.conflictCount(), 0);

    // From here on nobody calls replay(): the test only restarts the process and waits for the
    // queue to notice.
    queue.followConnectivity(monitor, std::chrono::milliseconds(100));
    const QString failure = standIn.restart();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    // The client was built for the old origin, so a restart on another port would leave the queue
    // sending to nobody.
    ASSERT_EQ(standIn.origin(), origin);
    // Zero pending does not mean that both were accepted: a refused item also leaves the queue, as
    // a conflict.
    ASSERT_TRUE(testing::waitUntil([&] { return queue.pendingCount() == 0; }, std::chrono::seconds(15))) << queue.pendingCount();
    EXPECT_EQ(monitor.status(), ConnectivityStatus::online);

    // The refused completion is kept as a conflict with the server's reason; the other one went through.
    ASSERT_EQ(queue.conflictCount(), 1);
    EXPECT_EQ(queue.conflicts().at(0).item.metadata.at("task_uuid"), toStdString(kOpenTask));
    EXPECT_FALSE(queue.conflicts().at(0).code.isEmpty());
    auto reading = service();
    const PlatformTaskModel completed = runTask(reading.getTaskDetail(kWorkingTask));
    EXPECT_EQ(completed.status, "COMPLETED");
    // The server's answer carries no pending mark, so a fresh read shows the real status alone.
    EXPECT_FALSE(marksQueuedCompletion(completed));
    EXPECT_NE(runTask(reading.getTaskDetail(kOpenTask)).status, "COMPLETED");
}

TEST_F(TaskServiceAgainstStandIn, ACompletionRefusedByTheServerIsNeverQueued) {
    auto calls = monitoredService();
    runTask(calls.getTaskDetail(kOpenTask));
    // The server is reachable and says no, so the error reaches the caller. Queueing it would only
    // repeat a request that was already refused, and the monitor must stay online.
    EXPECT_THROW(runTask(calls.completeTask(kOpenTask, QStringLiteral("Done too early"))), NuvraApiException);
    EXPECT_EQ(SyncManager::instance().pendingCount(), 0);
    EXPECT_EQ(ConnectivityMonitor::instance().status(), ConnectivityStatus::online);
}

}  // namespace
}  // namespace nuvra
