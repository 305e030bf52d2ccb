/*
 * Checks that a theme change restyles the application once, after its transition, and that engine
 * settings reach the provider. Time comes from a manual clock, so transitions move only when a
 * test advances it. The engine tests change a setting on an engine and read the outcome from the
 * provider.
 */
#include "platform/theme/application/theme_application_binding.h"
#include "host/engine/engine.h"
#include "platform/theme/application/engine_appearance_events.h"
#include "platform/theme/applier/visual_theme_applier.h"
#include "platform/theme/provider/provider_test_support.h"

namespace nuvra::theme {
namespace {

class ThemeApplicationTest : public testsupport::ProviderFixture {
protected:
    void SetUp() override {
        ProviderFixture::SetUp();
        // The applier's state is static and outlives a test, so it is cleared on both sides to
        // keep tests independent.
        VisualThemeApplier::resetForTesting();
    }
    void TearDown() override {
        VisualThemeApplier::resetForTesting();
        ProviderFixture::TearDown();
    }

    // An engine without an application library: its desktop settings alone.
    static auto unloadedEngine() {
        return engine::Engine::create(engine::Project{{}, {}, QStringLiteral("not-loaded.so"), {}, {}});
    }

    // A provider over the built-in catalogue that follows the engine through `events`.
    static std::unique_ptr<ThemeProvider> providerFollowing(EngineAppearanceEvents& events) {
        ThemeProviderSettings settings;
        settings.resolver = std::make_shared<ThemeResolver>(BuiltInThemes::createDefaultCatalog());
        // The provider gets a plain pointer to the events, so tests declare the events first and
        // the provider is destroyed before them.
        settings.platformEvents = &events;
        return std::make_unique<ThemeProvider>(std::move(settings));
    }
};

TEST_F(ThemeApplicationTest, AppliesTheThemeOncePerSettledTransition) {
    auto provider = makeProvider();
    ManualClock clock;
    ThemeApplicationBinding binding(*provider, clock);
    EXPECT_EQ(VisualThemeApplier::applicationTheme(), provider->sharedTheme());
    // The constructor has already applied a theme, so later counts are compared with this baseline
    // rather than with zero.
    const int sheets = VisualThemeApplier::styleSheetApplications();

    provider->updatePlatformBrightness(Brightness::dark);
    clock.advance(std::chrono::milliseconds(100));
    // At 100 of 200 ms the provider already holds the dark theme while the application still shows
    // the old one.
    EXPECT_NE(VisualThemeApplier::applicationTheme(), provider->sharedTheme());
    EXPECT_EQ(VisualThemeApplier::styleSheetApplications(), sheets);
    clock.advance(std::chrono::milliseconds(150));
    // 100 + 150 = 250 ms is past the 200 ms transition, so the new theme is in place with exactly
    // one more style sheet.
    EXPECT_EQ(VisualThemeApplier::applicationTheme(), provider->sharedTheme());
    EXPECT_EQ(VisualThemeApplier::styleSheetApplications(), sheets + 1);
}

TEST_F(ThemeApplicationTest, TheEnginesBrightnessReachesTheProvider) {
    auto engine = unloadedEngine();
    ASSERT_TRUE(engine);
    EngineAppearanceEvents events(engine.get());
    const auto provider = providerFollowing(events);
    // Light at the start, so the dark result below must come from the engine's change.
    EXPECT_FALSE(provider->isDark());
    engine->setPlatformBrightness(engine::Brightness::Dark);
    EXPECT_EQ(events.platformBrightness(), Brightness::dark);
    EXPECT_TRUE(provider->isDark());
}

// A desktop without animations counts from the start and is followed afterwards.
TEST_F(ThemeApplicationTest, TheEnginesAnimationsSettingReachesTheProvider) {
    auto engine = unloadedEngine();
    ASSERT_TRUE(engine);
    // Set before the events and the provider exist, so no change signal can carry it; the provider
    // has to read the initial value.
    engine->setDisableAnimations(true);
    EngineAppearanceEvents events(engine.get());
    const auto provider = providerFollowing(events);
    EXPECT_TRUE(provider->reducedMotion());
    engine->setDisableAnimations(false);
    EXPECT_FALSE(events.disableAnimations());
    EXPECT_FALSE(provider->reducedMotion());
    // Switching back on shows that the change signal works in both directions.
    engine->setDisableAnimations(true);
    EXPECT_TRUE(provider->reducedMotion());
}

}  // namespace
}  // namespace nuvra::theme
