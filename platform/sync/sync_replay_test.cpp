/*
 * Replays the queue against a loopback server and checks what was sent, what stays pending and
 * what becomes a conflict. The fixture's sender uses its client member, so a test can aim the
 * queue at the server, or leave it at an unreachable address, without touching the manager. The
 * first two tests call replay() themselves; the other two depend on the connectivity monitor and
 * the event loop to start it.
 */
#include "platform/common/preference_store.h"
#include "platform/connectivity/connectivity_monitor.h"
#include "platform/network/client_test_support.h"
#include "platform/sync/sync_item_sender.h"
#include "platform/sync/sync_manager.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

const SyncOwner kReplayOwner{QStringLiteral("u-a"), QStringLiteral("ten-1")};

SyncItem queuedWrite(const QString& id, const QString& path) {
    SyncItem item;
    item.id = id;
    item.endpoint.path = path;
    item.endpoint.method = HttpMethod::post;
    // The id doubles as the request body, so a received request can be matched to its write.
    item.payload = Json{{"remarks", toStdString(id)}};
    item.headers = Json{{"X-Tenant-Id", "ten-1"}};
    item.persistLocally = true;
    return item;
}

// The queue replayed against a loopback back end.
class SyncReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        SyncManager::resetForTesting();
        ConnectivityMonitor::instance().resetForTesting();
        backend.start();
        store = std::make_shared<MemoryPreferenceStore>();
        queue().setPreferenceStore(store);
        queue().switchOwner(kReplayOwner);
        runTask(queue().init());
        // Captures the fixture, not a client, so a client assigned later in the test is used from
        // the next send on.
        queue().setSender([this](const SyncItem& item) { return sendSyncItem(client, item); });
    }
    void TearDown() override {
        // Calls in flight are ended first, while the manager and the client they use still exist.
        testing::endCallsInFlight(backend);
        SyncManager::resetForTesting();
        ConnectivityMonitor::instance().resetForTesting();
    }
    static SyncManager& queue() { return SyncManager::instance(); }
    QStringList sentPaths() const {
        QStringList paths;
        for (const auto& request : backend.requests()) paths << request.path;
        return paths;
    }

    testing::TestBackend backend;
    std::shared_ptr<MemoryPreferenceStore> store;
    PlatformApiClient client = testing::clientOn(QUrl(QStringLiteral("http://127.0.0.1:1/")));
};

TEST_F(SyncReplayTest, WritesGoInTheirOrderAndARefusedOneBecomesAConflict) {
    client = testing::clientOn(backend.baseUrl());
    backend.on("POST", "/a/").reply(200, Json{{"data", Json::object()}});
    backend.on("POST", "/b/").reply(409, Json{{"code", "REVISION_CONFLICT"}, {"detail", "The task moved on."}});
    backend.on("POST", "/c/").reply(200, Json{{"data", Json::object()}});
    for (const char* name : {"a", "b", "c"}) {
        // Name and path go together: item "a" is posted to "/a/", so the paths seen by the server
        // show the order of sending.
        queue().enqueue(queuedWrite(QString::fromLatin1(name), QStringLiteral("/%1/").arg(QString::fromLatin1(name))));
    }
    QStringList sent;
    QObject::connect(&queue(), &SyncManager::itemSent, &queue(), [&](const SyncItem& item) { sent << item.id; });

    runTask(queue().replay());
    // The 409 for b does not hold up c: a refused write leaves the queue and the loop goes on.
    EXPECT_EQ(sentPaths(), (QStringList{"/a/", "/b/", "/c/"}));
    EXPECT_EQ(backend.requests().at(0).header("x-tenant-id"), "ten-1");
    EXPECT_EQ(parseJson(backend.requests().at(0).body), (Json{{"remarks", "a"}}));
    // b is missing because itemSent is emitted for accepted writes only.
    EXPECT_EQ(sent, (QStringList{"a", "c"}));
    EXPECT_EQ(queue().pendingCount(), 0);
    ASSERT_EQ(queue().conflictCount(), 1);
    EXPECT_EQ(queue().conflicts().at(0).item.id, "b");
    EXPECT_EQ(queue().conflicts().at(0).code, "REVISION_CONFLICT");
    // The conflict outlives a restart; the sent writes are gone from the saved queue.
    const Json saved = *parseJson(store->getString(SyncManager::queueKey(kReplayOwner))->toUtf8());
    EXPECT_TRUE(saved.at("pending").empty());
    ASSERT_EQ(saved.at("conflicts").size(), 1u);
    EXPECT_EQ(saved.at("conflicts").at(0).at("item").at("id"), "b");
}

TEST_F(SyncReplayTest, AWriteThatCannotReachTheServerStaysAndHoldsBackTheOthers) {
    client = testing::clientOn(backend.baseUrl());
    backend.on("POST", "/a/").reply(503, Json{{"detail", "down"}});
    backend.on("POST", "/b/").reply(200, Json{{"data", Json::object()}});
    queue().enqueue(queuedWrite(QStringLiteral("a"), QStringLiteral("/a/")));
    queue().enqueue(queuedWrite(QStringLiteral("b"), QStringLiteral("/b/")));

    runTask(queue().replay());
    // The 503 ends the run after the first request, so b is not tried although the server would
    // accept it.
    EXPECT_EQ(sentPaths(), (QStringList{"/a/"}));
    ASSERT_EQ(queue().pendingCount(), 2);
    EXPECT_EQ(queue().pendingItems().at(0).retryCount, 1);
    EXPECT_EQ(queue().conflictCount(), 0);

    backend.on("POST", "/a/").reply(200, Json{{"data", Json::object()}});
    runTask(queue().replay());
    // The second run starts again at a, still first in the queue, and reaches b only after a was
    // accepted: "/a/" twice, then "/b/".
    EXPECT_EQ(sentPaths(), (QStringList{"/a/", "/a/", "/b/"}));
    EXPECT_EQ(queue().pendingCount(), 0);
}

TEST_F(SyncReplayTest, WhileOfflineTheQueueTriesAgainAndGoesOnceTheServerAnswers) {
    // The client points at a closed port first: the failed connection marks offline.
    queue().enqueue(queuedWrite(QStringLiteral("a"), QStringLiteral("/a/")));
    // Fifty milliseconds in place of the default 15 seconds lets several attempts fit into the
    // wait below.
    queue().followConnectivity(ConnectivityMonitor::instance(), std::chrono::milliseconds(50));
    runTask(queue().replay());
    EXPECT_EQ(ConnectivityMonitor::instance().status(), ConnectivityStatus::offline);
    EXPECT_EQ(queue().pendingCount(), 1);

    backend.on("POST", "/a/").reply(200, Json{{"data", Json::object()}});
    // Nothing calls replay() from here on; the retry timer picks up the new client when waitUntil
    // lets events run.
    client = testing::clientOn(backend.baseUrl());
    EXPECT_TRUE(testing::waitUntil([] { return queue().pendingCount() == 0; }, std::chrono::seconds(5)));
    EXPECT_EQ(sentPaths(), (QStringList{"/a/"}));
    EXPECT_EQ(ConnectivityMonitor::instance().status(), ConnectivityStatus::online);
}

TEST_F(SyncReplayTest, WritesSavedByAnEarlierRunGoOnceTheirOwnerIsBackAndTheServerAnswers) {
    client = testing::clientOn(backend.baseUrl());
    backend.on("POST", "/a/").reply(200, Json{{"data", Json::object()}});
    queue().enqueue(queuedWrite(QStringLiteral("a"), QStringLiteral("/a/")));
    // Empties the list in memory but does not save, so the stored entry keeps the write.
    queue().switchOwner({});
    EXPECT_EQ(queue().pendingCount(), 0);
    // The default interval of 15 seconds is longer than the 5-second wait below, so the retry
    // timer cannot be what sends the write.
    queue().followConnectivity(ConnectivityMonitor::instance());

    // Signed in again: the saved write is loaded and sent without any change of connectivity.
    queue().switchOwner(kReplayOwner);
    // Still 1 right after the switch, because the replay is deferred to the event loop and starts
    // only during the wait.
    EXPECT_EQ(queue().pendingCount(), 1);
    EXPECT_TRUE(testing::waitUntil([] { return queue().pendingCount() == 0; }, std::chrono::seconds(5)));
    EXPECT_EQ(sentPaths(), (QStringList{"/a/"}));
}

}  // namespace
}  // namespace nuvra
