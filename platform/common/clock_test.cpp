/*
 * Exercises the manual clock with hand-moved time and the system clock with real time. The manual
 * tests queue callbacks, move time with advance or setNow, then compare a log or flag with what
 * should have run. The system test really waits, so it checks lower bounds on elapsed milliseconds
 * instead of exact values.
 */
#include "platform/common/clock.h"

#include "testing/run_task.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace std::chrono_literals;

TEST(ManualClockTest, AdvanceRunsDueCallsInOrderAtTheirTime) {
    const QDateTime start(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC);
    ManualClock clock(start);
    QStringList log;
    clock.callAfter(300ms, nullptr, [&] { log << QStringLiteral("300@%1").arg(clock.monotonicMs()); });
    clock.callAfter(100ms, nullptr, [&] {
        log << QStringLiteral("100@%1 %2").arg(clock.monotonicMs()).arg(clock.now().toString(Qt::ISODateWithMs));
        // Scheduled from inside a call: due within the same advance.
        clock.callAfter(50ms, nullptr, [&] { log << QStringLiteral("nested@%1").arg(clock.monotonicMs()); });
    });
    // Would be due at 200 ms, between the nested call and the 300 ms one, so its absence from the
    // log proves the cancellation.
    const auto cancelled = clock.callAfter(200ms, nullptr, [&] { log << QStringLiteral("cancelled"); });
    clock.cancelCall(cancelled);
    clock.callAfter(1000ms, nullptr, [&] { log << QStringLiteral("later"); });

    clock.advance(500ms);
    EXPECT_EQ(log, (QStringList{"100@100 2023-11-14T22:13:20.100Z", "nested@150", "300@300"}));
    EXPECT_EQ(clock.monotonicMs(), 500);
    EXPECT_EQ(clock.now(), start.addMSecs(500));
    EXPECT_EQ(clock.pendingCalls(), 1);
}

TEST(ManualClockTest, CallsOfDestroyedContextsDoNotRun) {
    ManualClock clock;
    bool ran = false;
    auto* context = new QObject;
    clock.callAfter(10ms, context, [&] { ran = true; });
    delete context;
    clock.advance(10ms);
    EXPECT_FALSE(ran);
}

TEST(ManualClockTest, SetNowMovesOnlyTheWallClock) {
    ManualClock clock;
    // Makes monotonic time non-zero first, so a setNow that reset it would be noticed.
    clock.advance(5ms);
    const QDateTime jump(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC);
    clock.setNow(jump);
    EXPECT_EQ(clock.now(), jump);
    EXPECT_EQ(clock.monotonicMs(), 5);
    EXPECT_EQ(clock.now().timeSpec(), Qt::UTC);
}

TEST(ManualClockTest, SleepCompletesWhenTimeIsAdvanced) {
    ManualClock clock;
    bool woke = false;
    auto sleeper = [](Clock& c, bool* flag) -> QCoro::Task<> {
        co_await c.sleep(1000ms);
        *flag = true;
    };
    // The task runs at once up to its first co_await, so the sleep is already registered when time
    // advances below.
    auto task = sleeper(clock, &woke);
    clock.advance(999ms);
    EXPECT_FALSE(woke);
    clock.advance(1ms);
    EXPECT_TRUE(woke);
}

TEST(SystemClockTest, NowIsUtcAndCallsRunUnlessCancelled) {
    auto& clock = SystemClock::instance();
    EXPECT_EQ(clock.now().timeSpec(), Qt::UTC);
    const qint64 before = clock.monotonicMs();
    bool ran = false;
    bool cancelledRan = false;
    clock.callAfter(20ms, nullptr, [&] { ran = true; });
    // Due 10 ms before the call being waited for, so it would already have fired by the time that
    // one has run.
    const auto id = clock.callAfter(10ms, nullptr, [&] { cancelledRan = true; });
    clock.cancelCall(id);
    EXPECT_TRUE(nuvra::testing::waitUntil([&] { return ran; }));
    EXPECT_FALSE(cancelledRan);
    EXPECT_GE(clock.monotonicMs() - before, 20);

    const qint64 beforeSleep = clock.monotonicMs();
    nuvra::testing::runTask(clock.sleep(5ms));
    EXPECT_GE(clock.monotonicMs() - beforeSleep, 5);
}
