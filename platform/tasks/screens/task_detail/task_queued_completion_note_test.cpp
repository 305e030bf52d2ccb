#include "platform/tasks/screens/task_detail/task_queued_completion_note.h"

#include "platform/common/preference_store.h"
#include "platform/network/client_test_support.h"
#include "platform/sync/sync_item_sender.h"
#include "platform/sync/sync_manager.h"
#include "platform/tasks/widgets/task_widget_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

SyncItem queuedCompletionOf(const QString& taskUuid) {
    SyncItem item;
    item.id = QStringLiteral("task-COMPLETE-") + taskUuid;
    item.endpoint.path = QStringLiteral("/api/v1/assignments/tasks/%1/complete/").arg(taskUuid);
    item.endpoint.method = HttpMethod::post;
    item.payload = Json{{"remarks", "done"}};
    item.operationType = QStringLiteral("COMPLETE");
    item.metadata = Json{{"domain", "assignments"}, {"task_uuid", toStdString(taskUuid)}, {"tenant_id", "ten-1"}};
    return item;
}

// The note over the sync queue, whose replay goes to a loopback back end.
class TaskQueuedCompletionNoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        SyncManager::resetForTesting();
        backend.start();
        queue().setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        queue().switchOwner({QStringLiteral("u-1"), QStringLiteral("ten-1")});
        testing::runTask(queue().init());
        queue().setSender([this](const SyncItem& item) { return sendSyncItem(client, item); });
    }
    void TearDown() override {
        testing::endCallsInFlight(backend);
        SyncManager::resetForTesting();
    }
    static SyncManager& queue() { return SyncManager::instance(); }

    testing::TestBackend backend;
    PlatformApiClient client = testing::clientOn(QUrl(QStringLiteral("http://127.0.0.1:1/")));
};

TEST_F(TaskQueuedCompletionNoteTest, ShowsTheWaitingCompletionThenTheServersRefusal) {
    client = testing::clientOn(backend.baseUrl());
    QWidget page;
    auto& note = *new TaskQueuedCompletionNote(QStringLiteral("t1"), &page);
    page.show();
    EXPECT_FALSE(note.isVisible());
    EXPECT_FALSE(note.isPending());
    int changes = 0;
    QObject::connect(&note, &TaskQueuedCompletionNote::pendingChanged, &note, [&] { ++changes; });

    // Another task's completion is not this one's.
    queue().enqueue(queuedCompletionOf(QStringLiteral("t2")));
    EXPECT_FALSE(note.isVisible());
    queue().enqueue(queuedCompletionOf(QStringLiteral("t1")));
    EXPECT_TRUE(note.isVisible());
    EXPECT_TRUE(note.isPending());
    EXPECT_EQ(note.text(), tasks_test::tr("taskDetailCompletionPending"));

    backend.on("POST", "/api/v1/assignments/tasks/t2/complete/").reply(200, Json{{"data", Json::object()}});
    backend.on("POST", "/api/v1/assignments/tasks/t1/complete/")
        .reply(409, Json{{"code", "TASK_NOT_CLAIMED"}, {"detail", "Claim the task before completing it."}});
    testing::runTask(queue().replay());
    EXPECT_FALSE(note.isPending());
    EXPECT_TRUE(note.isVisible());
    EXPECT_EQ(note.text(),
              tasks_test::tr("taskDetailCompletionRefused") + QStringLiteral(": Claim the task before completing it."));
    EXPECT_EQ(changes, 2);
}

TEST_F(TaskQueuedCompletionNoteTest, TellsWhenTheCompletionWentThrough) {
    client = testing::clientOn(backend.baseUrl());
    QWidget page;
    auto& note = *new TaskQueuedCompletionNote(QStringLiteral("t1"), &page);
    page.show();
    int sent = 0;
    QObject::connect(&note, &TaskQueuedCompletionNote::completionSent, &note, [&] { ++sent; });
    queue().enqueue(queuedCompletionOf(QStringLiteral("t1")));
    backend.on("POST", "/api/v1/assignments/tasks/t1/complete/").reply(200, Json{{"data", Json::object()}});
    testing::runTask(queue().replay());
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(note.isVisible());
    EXPECT_FALSE(note.isPending());
}

}  // namespace
}  // namespace nuvra
