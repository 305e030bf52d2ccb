/*
 * Tests the upload service and the background loop against a scripted backend, a manual clock and
 * timers that fire only by hand. SyncFixture adds signed evidence and a sync service to the
 * student fixture, and LoopFixture puts the coordinator on top. Tests script the answers of a
 * route, run a flush or a tick to its end, and then compare requests, pending evidence, failure
 * count and recorded delays. No test waits for a real interval to pass.
 */
#include "modules/education/attendance/data/evidence_builder.h"
#include "modules/education/attendance/data/student_test_support.h"
#include "modules/education/attendance/sync/attendance_sync_service.h"
#include "modules/education/attendance/sync/offline_coordinator.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using namespace testing;
using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;
using nuvra::testing::startTask;
using nuvra::testing::waitUntil;

const QString kSyncPath = QStringLiteral("/sync/evidence/");

// Judges every event it is sent as accepted.
ScriptedResponse acceptAll(const nuvra::testing::RecordedRequest& request) {
    Json results = Json::array();
    const Json sent = request.json();
    for (const Json& event : sent["events"]) {
        // Echoes the event's own id, which is how the service finds the envelope the verdict
        // belongs to.
        results.push_back({{"event_uuid", event["event_uuid"]}, {"outcome", "ACCEPTED"}, {"record_status", "PRESENT"}});
    }
    return ScriptedResponse::json(200, Json{{"success", true}, {"data", {{"results", results}}}});
}

struct SyncFixture : StudentFixture {
    // Opened here so that tests can append and count before the first flush.
    SyncFixture() { runTask(log.store->open()); }

    void append(int count) {
        // Numbering goes on from what the store already holds, so a second append() makes no
        // duplicate ids. After 3 items the next id ends in 000000000004.
        int next = int(log.store->items().size());
        EvidenceBuilder builder(
            QStringLiteral("dev-1"), signer, *log.store, [this] { return clock.now(); },
            [&next] { return QStringLiteral("00000000-0000-4000-8000-%1").arg(++next, 12, 10, QLatin1Char('0')); });
        for (int i = 0; i < count; ++i)
            runTask(builder.record({{QStringLiteral("code"), QStringLiteral("1")}}, QStringLiteral("code"), kSessionId, 1));
    }
    // The number of events in the given request, counted from 0 over everything the backend
    // received.
    int batchSize(size_t request) const { return int(backend.requests().at(request).json()["events"].size()); }

    FixedSigner signer{QByteArray(70, '\x30')};
    AttendanceSyncService sync{*api, *log.store};
};

TEST(AttendanceSync, BatchesAndAFailingSecondBatch) {
    SyncFixture f;
    f.append(450);
    int calls = 0;
    f.route("POST", kSyncPath).handle([&](const auto& request) {
        // Only the second upload is refused. The third, made by the next flush, is accepted again.
        return ++calls == 2 ? ScriptedResponse::json(400, Json{{"code", "BAD_REQUEST"}}) : acceptAll(request);
    });
    // The first 200 were accepted and marked, so 450 - 200 = 250 are left, the refused batch among
    // them.
    EXPECT_EQ(runTask(f.sync.flush()).remaining, 250);
    EXPECT_EQ(f.log.store->pendingCount(), 250);
    EXPECT_FALSE(f.sync.isBusy());
    EXPECT_EQ(runTask(f.sync.flush()).remaining, 0);
    // Two requests from the first flush and two from the second, which sends the 250 left as 200
    // and 50.
    ASSERT_EQ(f.backend.requests().size(), 4u);
    EXPECT_EQ(f.batchSize(0), 200);
    EXPECT_EQ(f.batchSize(1), 200);
    EXPECT_EQ(f.batchSize(2), 200);
    EXPECT_EQ(f.batchSize(3), 50);
    EXPECT_EQ(f.log.store->pendingCount(), 0);
    // The whole verdict is kept on the envelope, not just the fact that it was answered.
    EXPECT_EQ((*f.log.store->items()[0].result)["record_status"], "PRESENT");
}

TEST(AttendanceSync, BusyGuardAndAnAppendDuringAFlush) {
    SyncFixture f;
    f.append(3);
    // Holding the answer keeps the first flush suspended in its upload while the test acts.
    auto& upload = f.route("POST", kSyncPath).handle(acceptAll).hold();
    auto first = startTask(f.sync.flush());
    // Once the request has arrived, the busy flag is set and the list of pending evidence has been
    // taken.
    ASSERT_TRUE(waitUntil([&] { return upload.heldCount() == 1; }));
    EXPECT_EQ(runTask(f.sync.flush()).remaining, 0);  // returns at once
    f.append(1);
    upload.release();
    ASSERT_TRUE(waitUntil([&] { return first->done; }));
    EXPECT_EQ(first->value->remaining, 0);
    EXPECT_EQ(f.backend.requests().size(), 1u);
    // The fourth envelope came after the list was taken, so the request carries the first 3.
    EXPECT_EQ(f.batchSize(0), 3);
    EXPECT_EQ(f.log.store->pendingCount(), 1);  // waits for the next flush
}

TEST(AttendanceSync, AnswersThatEndAFlush) {
    // What the flush reports and what stays pending are separate expectations: a readable answer
    // with unnamed results ends with 0 remaining but 2 still pending.
    struct Case {
        const char* name;
        ScriptedResponse answer;
        int remaining;
        bool throws;
        int pendingAfter;
    };
    const Case cases[] = {
        {"no network", ScriptedResponse::closeWithoutAnswer(), 2, false, 2},
        {"results not a list", ScriptedResponse::json(200, Json{{"success", true}, {"data", {{"results", "x"}}}}), 2, false, 2},
        {"unnamed results are skipped",
         ScriptedResponse::json(200, Json{{"success", true}, {"data", {{"results", Json::array({{{"outcome", "ACCEPTED"}}})}}}}),
         0, false, 2},
        {"an event uuid that is a number",
         ScriptedResponse::json(200, Json{{"success", true}, {"data", {{"results", Json::array({{{"event_uuid", 7}}})}}}}), 0,
         true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SyncFixture f;
        f.append(2);
        f.route("POST", kSyncPath).reply(c.answer);
        if (c.throws) {
            EXPECT_ANY_THROW(runTask(f.sync.flush()));
        } else {
            EXPECT_EQ(runTask(f.sync.flush()).remaining, c.remaining);
        }
        // Holds for the throwing case too, since the guard resets the flag as the exception leaves
        // flush().
        EXPECT_FALSE(f.sync.isBusy());
        EXPECT_EQ(f.log.store->pendingCount(), c.pendingAfter);
    }
}

// Timers that only record their delay; the test fires them.
struct RecordedTimers {
    struct Timer final : LoopTimer {
        bool* cancelled;
        explicit Timer(bool* flag) : cancelled(flag) {}
        // Writes to a flag owned by the entry, because the coordinator destroys the timer right
        // after cancelling it.
        void cancel() override { *cancelled = true; }
    };
    struct Entry {
        std::chrono::milliseconds delay;
        std::function<void()> action;
        // On the heap, so the address the timer holds stays valid when the vector grows and moves
        // its entries.
        std::unique_ptr<bool> cancelled = std::make_unique<bool>(false);
    };
    std::vector<Entry> started;

    LoopTimerFactory factory() {
        return [this](std::chrono::milliseconds delay, std::function<void()> action) -> std::unique_ptr<LoopTimer> {
            started.push_back(Entry{delay, std::move(action)});
            return std::make_unique<Timer>(started.back().cancelled.get());
        };
    }
    // Firing an entry by hand does not mark it cancelled; it counts as live until the coordinator
    // replaces its timer.
    int live() const {
        return int(std::count_if(started.cbegin(), started.cend(), [](const Entry& e) { return !*e.cancelled; }));
    }
};

struct LoopFixture : SyncFixture {
    LoopFixture() : loop(*bundles, sync, *log.store, clock, timers.factory()) {}
    // Runs the loop's own tick to its end.
    void tick() { runTask(loop.tick()); }
    int bundleCalls() const {
        return int(backend.requestsTo(QStringLiteral("GET"), kApiRoot + QStringLiteral("/student/bundle/")).size());
    }

    // Declared before the loop, so it is built first and destroyed last. The loop's factory points
    // at it, and the loop's destructor cancels through its flags.
    RecordedTimers timers;
    OfflineCoordinator loop;
};

TEST(OfflineLoop, BackOffSaturatesAndResets) {
    LoopFixture f;
    f.route("GET", QStringLiteral("/student/bundle/")).reply(ScriptedResponse::closeWithoutAnswer());
    f.loop.start();
    ASSERT_TRUE(waitUntil([&] { return !f.loop.isTicking(); }));
    // The tick from start() was the first failure; these 99 bring the count to 100.
    for (int i = 1; i < 100; ++i) f.tick();
    std::vector<qint64> seconds;
    for (size_t i = 0; i < 8; ++i) seconds.push_back(f.timers.started[i].delay.count() / 1000);
    // Doubling from 30 s reaches 480 s at the fifth failure and stays at the 600 s cap from the
    // sixth.
    EXPECT_EQ(seconds, (std::vector<qint64>{30, 60, 120, 240, 480, 600, 600, 600}));
    EXPECT_EQ(f.loop.failures(), 100);
    EXPECT_EQ(f.loop.nextDelay().count(), 600'000);
    EXPECT_EQ(f.timers.live(), 1);  // exactly one pending timer

    f.serveBundle(Json::array());
    f.tick();
    EXPECT_EQ(f.loop.failures(), 0);
    // One good tick brings back the normal interval, not a shorter retry.
    EXPECT_EQ(f.timers.started.back().delay.count(), 60'000);
}

TEST(OfflineLoop, BundleAgeAndUploads) {
    LoopFixture f;
    f.serveBundle(Json::array());
    f.route("POST", kSyncPath).handle(acceptAll);
    f.loop.start();
    ASSERT_TRUE(waitUntil([&] { return !f.loop.isTicking() && f.timers.started.size() == 1; }));
    EXPECT_EQ(f.bundleCalls(), 1);  // the first tick refreshes even with nothing pending
    // Lands exactly on the bundle age, where no refresh is due yet.
    f.clock.advance(std::chrono::seconds(600));
    f.timers.started.back().action();
    ASSERT_TRUE(waitUntil([&] { return f.timers.started.size() == 2; }));
    EXPECT_EQ(f.bundleCalls(), 1);  // not older than 600 s
    f.append(2);
    // Now 601 s since the refresh, which is past the limit.
    f.clock.advance(std::chrono::seconds(1));
    f.tick();
    EXPECT_EQ(f.bundleCalls(), 2);
    EXPECT_EQ(f.log.store->pendingCount(), 0);
    EXPECT_EQ(f.loop.failures(), 0);

    // Evidence the server does not take makes a failed tick.
    f.append(1);
    // The bundle was refreshed at this same clock time, so the failure can come only from the
    // upload.
    f.route("POST", kSyncPath).reply(503, Json{{"code", "SERVER_ERROR"}});
    f.tick();
    EXPECT_EQ(f.loop.failures(), 1);
    // The earlier good ticks left the count at 0, so the back-off begins again at its first step.
    EXPECT_EQ(f.timers.started.back().delay.count(), 30'000);
}

TEST(OfflineLoop, StopAndResume) {
    LoopFixture f;
    f.serveBundle(Json::array());
    f.loop.onResume();  // not started: nothing
    EXPECT_EQ(f.bundleCalls(), 0);
    f.loop.start();
    ASSERT_TRUE(waitUntil([&] { return f.timers.started.size() == 1; }));
    f.loop.onResume();  // an immediate tick and a fresh timer
    ASSERT_TRUE(waitUntil([&] { return f.timers.started.size() == 2; }));
    // The timer from start() had not fired; resuming cancels it so that two never run side by
    // side.
    EXPECT_TRUE(*f.timers.started[0].cancelled);
    EXPECT_EQ(f.timers.live(), 1);
    f.loop.stop();
    EXPECT_EQ(f.timers.live(), 0);
    f.loop.onResume();
    f.tick();  // a tick after stop schedules nothing
    // The direct tick still does its work after stop(), but the number of timers stays at 2.
    EXPECT_EQ(f.timers.started.size(), 2u);
    EXPECT_TRUE(f.loop.isStopped());
}

}  // namespace
}  // namespace nuvra::attendance
