/*
 * Checks the translation from two sides: directly, with a theme built from JSON tokens, and
 * through the installed source with no theme applied. The first compares fields with the theme
 * they came from, in light and in dark. The second goes through controlThemeFor, as a control
 * does, and expects the built-in light values.
 */
#include "platform/design_system/theme_binding/control_theme_binding.h"

#include "platform/design_system/support/component_tokens.h"
#include "platform/theme/applier/visual_theme_applier.h"
#include "platform/theme/engine/nuvra_theme_engine.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

TEST(ControlThemeBinding, ReadsTheVisualThemeAndItsTokens) {
    // The nested component tokens are there to check that they arrive unchanged and can be read
    // back as a number and a colour.
    const Json tokens = Json::parse(R"({
        "colors": {"primary": "#0055AA", "success": "#1F9B74"},
        "runtimeComponentTokens": {"button": {"radius": 12, "border": "#FF0000"}}
    })");
    for (auto brightness : {theme::Brightness::light, theme::Brightness::dark}) {
        const theme::VisualTheme visual = theme::NuvraThemeEngine::buildThemeFromTokens(brightness, tokens, "en", {});
        const auto nuvra = theme::NuvraThemeExtension::nuvra(visual);
        const ControlTheme t = controlThemeFrom(&visual, *nuvra);
        EXPECT_EQ(t.isDark, brightness == theme::Brightness::dark);
        // Both sides are compared as packed 32-bit values with alpha, since their colour types
        // differ.
        EXPECT_EQ(t.primary.rgba(), visual.colorScheme.primary.argb32());
        EXPECT_EQ(t.success.rgba(), nuvra->success.argb32());
        EXPECT_EQ(t.outline.rgba(), visual.colorScheme.outline.argb32());
        for (auto [mine, theirs] :
             {std::pair{t.tableHeaderBackground, nuvra->tableHeaderBackground}, std::pair{t.tableRowEven, nuvra->tableRowEven},
              std::pair{t.tableRowOdd, nuvra->tableRowOdd}, std::pair{t.tableRowHover, nuvra->tableRowHover},
              std::pair{t.tableRowSelected, nuvra->tableRowSelected}, std::pair{t.tableDivider, nuvra->tableDivider}}) {
            EXPECT_EQ(mine.rgba(), theirs.argb32());
        }
        EXPECT_EQ(t.density.controlHeight, nuvra->density.controlHeight);
        EXPECT_EQ(t.breakpoints.sm, nuvra->breakpoints.sm);
        EXPECT_EQ(t.breakpoints.md, nuvra->breakpoints.md);
        EXPECT_EQ(t.breakpoints.lg, nuvra->breakpoints.lg);
        EXPECT_EQ(t.surfaceContainerHighest->rgba(), visual.colorScheme.surfaceContainerHighest.argb32());
        // The font scale is already part of the type sizes, so this must stay at 1 to avoid
        // scaling twice.
        EXPECT_EQ(t.textScale, 1.0);
        EXPECT_EQ(t.getComponentTokens("button"), nuvra->getComponentTokens("button"));
        EXPECT_EQ(componentNumber(t, "button", "radius"), 12.0);
        EXPECT_EQ(componentColor(t, "button", "border"), QColor(Qt::red));
        // The headline styles the KPI and stat cards read.
        for (auto [role, style] : {std::pair{theme::TextRole::headlineSmall, t.type.headlineSmall},
                                   std::pair{theme::TextRole::headlineMedium, t.type.headlineMedium}}) {
            const theme::TextStyle& source = visual.textTheme[role];
            // A style may leave its size or weight open; there is then no source value to compare
            // with.
            if (source.fontSize) {
                EXPECT_EQ(style.pixelSize, int(*source.fontSize + 0.5));
            }
            if (source.fontWeight) {
                EXPECT_EQ(style.weight, *source.fontWeight);
            }
        }
        // Holds even if both sizes came from the fallback, so a mix-up of the two roles shows
        // here.
        EXPECT_GT(t.type.headlineMedium.pixelSize, t.type.headlineSmall.pixelSize);
    }
}

TEST(ControlThemeBinding, WithoutAnAppliedThemeTheBuiltInLightSetShows) {
    // The applier's state outlives a single test, so a theme applied earlier is cleared before the
    // source reads it.
    theme::VisualThemeApplier::resetForTesting();
    installAppliedThemeSource();
    QWidget widget;
    const ControlTheme t = controlThemeFor(&widget);
    const auto builtIn = theme::NuvraThemeExtension::builtInLight();
    EXPECT_FALSE(t.isDark);
    EXPECT_EQ(t.cardBackground.rgba(), builtIn->cardBackground.argb32());
    EXPECT_EQ(t.border.rgba(), builtIn->border.argb32());
    // Takes the source installed above out again, so it does not carry over into later tests in
    // the same process.
    setControlThemeSource({});
}

}  // namespace
}  // namespace nuvra::design
