/*
 * Drives a Debouncer with a clock moved by hand, so the delay is checked to the millisecond
 * without waiting.
 */
#include "platform/registry/debouncer.h"

#include "platform/common/clock.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace std::chrono_literals;

TEST(Debouncer, RunsTheLastActionOnceAndCancelsAnyNumberOfTimes) {
    ManualClock clock;
    Debouncer debouncer(400ms, &clock);
    QStringList ran;
    debouncer.run([&] { ran << "first"; });
    clock.advance(300ms);
    debouncer.run([&] { ran << "second"; });
    // The second run() at 300 ms starts the delay afresh, so its action is due at 700 ms; this
    // stops at 699.
    clock.advance(399ms);
    EXPECT_TRUE(ran.isEmpty());
    clock.advance(1ms);
    EXPECT_EQ(ran, QStringList{"second"});
    EXPECT_FALSE(debouncer.isPending());

    debouncer.run([&] { ran << "cancelled"; });
    debouncer.cancel();
    debouncer.cancel();
    EXPECT_FALSE(debouncer.isPending());
    clock.advance(1s);
    EXPECT_EQ(ran, QStringList{"second"});
    debouncer.cancel();  // nothing pending at all
}

}  // namespace
}  // namespace nuvra
