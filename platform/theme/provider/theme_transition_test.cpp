/*
 * Checks the transition against a hand-driven clock, so elapsed time is exact and no test waits.
 * One test follows a brightness change through its frames to the single hand-over, the other shows
 * that reduced motion skips the frames.
 */
#include "platform/theme/provider/theme_transition.h"
#include "platform/theme/provider/provider_test_support.h"

#include <QSignalSpy>

namespace nuvra::theme {
namespace {

class ThemeTransitionTest : public testsupport::ProviderFixture {};

TEST_F(ThemeTransitionTest, InterpolatesOver200MsAndHandsTheThemeOnOnce) {
    auto provider = makeProvider();
    ManualClock clock;
    ThemeTransition transition(*provider, clock);
    QSignalSpy settled(&transition, &ThemeTransition::settled);
    QSignalSpy ticks(&transition, &ThemeTransition::tokensChanged);
    const ThemeColor light = transition.tokens()->canvas;

    provider->updatePlatformBrightness(Brightness::dark);
    const ThemeColor dark = NuvraThemeExtension::nuvra(provider->theme())->canvas;
    ASSERT_NE(light, dark);
    EXPECT_TRUE(transition.isRunning());
    // start() only schedules a frame, so the old colour stays until the clock moves.
    EXPECT_EQ(transition.tokens()->canvas, light);

    // 96 of 200 ms puts t near 0.48, so the canvas must differ from both ends.
    clock.advance(std::chrono::milliseconds(96));
    EXPECT_TRUE(transition.isRunning());
    const ThemeColor midway = transition.tokens()->canvas;
    EXPECT_NE(midway, light);
    EXPECT_NE(midway, dark);
    EXPECT_EQ(settled.count(), 0);

    // 96 + 120 = 216 ms passes the end, so a frame has reached finish().
    clock.advance(std::chrono::milliseconds(120));
    EXPECT_FALSE(transition.isRunning());
    EXPECT_EQ(transition.tokens()->canvas, dark);
    ASSERT_EQ(settled.count(), 1);
    EXPECT_EQ(transition.settledTheme(), provider->sharedTheme());
    EXPECT_GE(ticks.count(), 6);
}

TEST_F(ThemeTransitionTest, ReducedMotionSettlesAtOnce) {
    auto provider = makeProvider();
    provider->setReducedMotion(true);
    ManualClock clock;
    ThemeTransition transition(*provider, clock);
    QSignalSpy settled(&transition, &ThemeTransition::settled);
    provider->updatePlatformBrightness(Brightness::dark);
    EXPECT_FALSE(transition.isRunning());
    EXPECT_EQ(settled.count(), 1);
    EXPECT_EQ(transition.tokens()->canvas, NuvraThemeExtension::nuvra(provider->theme())->canvas);
    // finish() ran inside the change signal itself, without a frame ever being scheduled.
    EXPECT_EQ(clock.pendingCalls(), 0);
}

}  // namespace
}  // namespace nuvra::theme
