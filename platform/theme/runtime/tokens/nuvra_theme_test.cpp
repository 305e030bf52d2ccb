/*
 * Checks the finished token set: the built-in light values, the token readers, interpolation
 * between two sets, and the number groups on their own. The interpolation test blends the light
 * set with a second one, built by other() to differ in colours, numbers and switching fields, so
 * that a field lerp forgot would show up when t = 1 is compared with that set.
 */
#include "platform/theme/runtime/tokens/nuvra_theme.h"

#include <gtest/gtest.h>

namespace nuvra::theme {
namespace {

// Starts from the light set and changes selected values to ones whose midpoints are easy to work
// out, such as a spacing md of 32 and a card elevation of 4.
NuvraTheme other() {
    ColorScheme dark = ColorScheme::standardLight();
    dark.primary = argb(0xFF000000);
    NuvraTheme t = buildLightNuvraTheme(dark);
    // Clears each listed colour to transparent black through the member pointers, so a colour
    // field added to the list is covered here without a change.
    for (auto field : NuvraTheme::colorFields()) t.*field = argb(0x00000000);
    t.success = argb(0xFFFFFFFF);
    t.spacing.md = 32;
    t.radius.circular = 1;
    t.density = NuvraDensityTokens::standard();
    t.breakpoints.lg = 1600;
    t.cardElevation = 4;
    t.heading1 = t.heading1.withFontSize(38).withFontWeight(500);
    t.chartColors = {argb(0xFF123456)};
    t.disableAnimations = true;
    t.runtimeComponentTokens = std::make_shared<const Json>(Json{{"card", {{"radius", 3}}}});
    return t;
}

TEST(NuvraTheme, BuiltInLightValues) {
    const NuvraTheme t = buildLightNuvraTheme(ColorScheme::standardLight());
    EXPECT_EQ(t.info, argb(0xFF6200EE));
    EXPECT_EQ(t.dashboard, argb(0xFFFFFFFF));
    EXPECT_EQ(t.onSurface, argb(0xFF000000));
    EXPECT_EQ(t.warning, argb(0xFFB45309));
    // Compared as 32 bits since the tint is translucent: 0x33 is 51 of 255, an alpha of 0.2.
    EXPECT_EQ(t.sidebarSelectedBackground.argb32(), 0x33164FC4u);
    EXPECT_EQ(t.tableRowSelected, argb(0xFFDCE7FB));
    EXPECT_EQ(t.chartColors.size(), 6u);
    EXPECT_EQ(t.heading1.fontSize, 28);
    EXPECT_EQ(t.caption.color, argb(0xFF64748B));
    EXPECT_FALSE(t.body.fontFamily.has_value());
    EXPECT_TRUE(t.getComponentTokens(QStringLiteral("card")).empty());
    EXPECT_EQ(t.heading3().fontSize, 18);
    EXPECT_EQ(t.heading3().fontWeight, 600);
    EXPECT_EQ(t.bodyBold().fontWeight, 700);
}

// Booleans do not count as numbers, and a reference such as @radius.md gives none because it is
// not resolved here. A component entry that is text, not a map, reads as an empty object.
TEST(NuvraTheme, NumberTokenAndComponentTokens) {
    EXPECT_EQ(NuvraTheme::numberToken(Json(" 12 ")), 12.0);
    EXPECT_EQ(NuvraTheme::numberToken(Json(3)), 3.0);
    EXPECT_EQ(NuvraTheme::numberToken(Json(true)), std::nullopt);
    EXPECT_EQ(NuvraTheme::numberToken(Json("@radius.md")), std::nullopt);
    NuvraTheme t = other();
    EXPECT_EQ(t.getComponentTokens(QStringLiteral("card")), (Json{{"radius", 3}}));
    t.runtimeComponentTokens = std::make_shared<const Json>(Json{{"card", "flat"}});
    EXPECT_EQ(t.getComponentTokens(QStringLiteral("card")), Json::object());
}

// The two ends must equal the inputs exactly, while t = 0.5 and 0.49 show which fields blend and
// which switch.
TEST(NuvraThemeLerp, EndsMiddleAndSwitchingFields) {
    const NuvraTheme a = buildLightNuvraTheme(ColorScheme::standardLight());
    const NuvraTheme b = other();
    EXPECT_EQ(a.lerp(&b, 0.0), a);
    EXPECT_EQ(a.lerp(&b, 1.0), b);
    EXPECT_EQ(a.lerp(nullptr, 0.7), a);

    const NuvraTheme mid = a.lerp(&b, 0.5);
    // 0xFF1F9B74 halfway to white, per channel.
    EXPECT_NEAR(mid.success.red, (a.success.red + 1.0) / 2, 1e-12);
    EXPECT_NEAR(mid.success.green, (a.success.green + 1.0) / 2, 1e-12);
    // The other set's divider is fully transparent, so the middle has half of this set's alpha.
    EXPECT_NEAR(mid.sidebarDivider.alpha, a.sidebarDivider.alpha / 2, 1e-12);
    EXPECT_DOUBLE_EQ(mid.spacing.md, 24);
    // Halfway between 999 and 1.
    EXPECT_DOUBLE_EQ(mid.radius.circular, 500);
    EXPECT_DOUBLE_EQ(mid.density.rowHeight, 50);
    EXPECT_DOUBLE_EQ(mid.breakpoints.lg, 1400);
    EXPECT_DOUBLE_EQ(mid.cardElevation, 3);
    EXPECT_DOUBLE_EQ(*mid.heading1.fontSize, 33);
    // The font size blends from 28 to 38, but the weight switches: 500 from the middle on, still
    // 700 at 0.49, and not a 600 in between.
    EXPECT_EQ(mid.heading1.fontWeight, 500);
    // Discrete fields: the other set's from 0.5 on, this set's just before.
    EXPECT_EQ(mid.chartColors, b.chartColors);
    EXPECT_TRUE(mid.disableAnimations);
    // Comparing shared pointers compares addresses, so lerp must pass on the same map object, not
    // an equal copy.
    EXPECT_EQ(mid.runtimeComponentTokens, b.runtimeComponentTokens);
    const NuvraTheme early = a.lerp(&b, 0.49);
    EXPECT_EQ(early.chartColors, a.chartColors);
    EXPECT_FALSE(early.disableAnimations);
    EXPECT_EQ(early.runtimeComponentTokens, a.runtimeComponentTokens);
    EXPECT_EQ(early.heading1.fontWeight, 700);
}

// A null map and an empty map both give the defaults, and some keys have a second name.
TEST(NuvraTokenGroups, FromMapAndLerp) {
    EXPECT_EQ(NuvraSpacingTokens::fromMap(nullptr), NuvraSpacingTokens{});
    const Json empty = Json::object();
    EXPECT_EQ(NuvraRadiusTokens::fromMap(&empty), NuvraRadiusTokens{});
    const Json radius = {{"sm", 2}, {"small", 6}, {"large", 20.5}};
    // sm = 2 wins over its other name small = 6, large fills the third radius, and md stays at the
    // default 8.
    EXPECT_EQ(NuvraRadiusTokens::fromMap(&radius), (NuvraRadiusTokens{2, 8, 20.5, 999}));
    const Json density = {{"controlHeight", 44}, {"inputHeight", 30}};
    // controlHeight wins over inputHeight when both are given.
    EXPECT_EQ(NuvraDensityTokens::fromMap(&density).controlHeight, 44);
    const Json motion = {{"durationsMs", {{"fast", 100}}}, {"fast", "ignored: inner map wins"}};
    // The text under the outer fast would throw if it were read; the durationsMs map inside is
    // used instead.
    EXPECT_NO_THROW(NuvraMotionTokens::fromMap(&motion));
    const Json badMotion = {{"fast", "quick"}};
    EXPECT_THROW(NuvraMotionTokens::fromMap(&badMotion), MalformedTokenMapError);
    // A quarter of each 200 step is 50, so 600 becomes 650, 900 becomes 950 and 1200 becomes 1250.
    EXPECT_EQ(NuvraBreakpointTokens::lerp({600, 900, 1200}, {800, 1100, 1400}, 0.25), (NuvraBreakpointTokens{650, 950, 1250}));
}

}  // namespace
}  // namespace nuvra::theme
