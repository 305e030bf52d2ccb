/*
 * Checks the token theme builder with small JSON maps, each aimed at a few rules: defaults,
 * priority between sources, bad values that are tolerated or rejected, font scaling, and tones
 * chosen by contrast. The scheme and build helpers fix the inputs that the tokens do not give, so
 * an expected colour can be traced to a scheme field or a built-in value. A counting font loader
 * takes the place of real font loading, which keeps the results independent of installed or
 * fetched fonts in the tests that pass it.
 */
#include "platform/theme/runtime/tokens/nuvra_theme_builder.h"

#include "platform/theme/color/hex_color_codec.h"
#include "platform/theme/color/theme_contrast.h"

#include <gtest/gtest.h>

namespace nuvra::theme {
namespace {

// Brightness changes just surface and onSurface besides the flag itself. The container and outline
// colours stay the same, so a light and a dark result differ there by which field the builder
// picked, not by the field's value.
ColorScheme scheme(Brightness brightness) {
    ColorScheme s = ColorScheme::standardLight();
    s.brightness = brightness;
    s.primary = argb(0xFF2156CB);
    s.onPrimary = argb(0xFFFFFFFF);
    s.surface = argb(brightness == Brightness::dark ? 0xFF1E293B : 0xFFFFFFFF);
    s.onSurface = argb(brightness == Brightness::dark ? 0xFFF4F8FF : 0xFF0B1F43);
    s.surfaceContainerLow = argb(0xFFF7FAFF);
    // One step off pure white, so that a match cannot be confused with surface, which is plain
    // white in the light scheme.
    s.surfaceContainerLowest = argb(0xFFFFFFFE);
    s.surfaceContainer = argb(0xFFEEF5FF);
    s.primaryContainer = argb(0xFFEADDFF);
    s.outlineVariant = argb(0xFFDCE8F7);
    return s;
}

// Turns down each request and counts it, so a test can see how often a family was asked for while
// the styles still get the plain family name.
class NoLoader : public FontLoader {
public:
    int calls = 0;
    std::optional<TextStyle> bind(const TextStyle&, const QString&) override {
        ++calls;
        return std::nullopt;
    }
};

NuvraTheme build(const Json& tokens, Brightness brightness = Brightness::light, FontLoader* loader = nullptr) {
    // Shared by the calls that pass no loader, so its count runs on across tests. A test that
    // checks the count must pass its own loader.
    static NoLoader none;
    return buildNuvraThemeFromCompiledTokens(tokens, scheme(brightness), std::nullopt, QStringLiteral("Roboto"), std::nullopt,
                                             false, loader != nullptr ? loader : &none);
}

// With no tokens, fields come from the scheme, from the built-in light values, or from a field
// resolved earlier, as cards do from the sidebar.
TEST(NuvraThemeBuilder, EmptyTokensGiveTheFallbackColumn) {
    const ColorScheme s = scheme(Brightness::light);
    const NuvraTheme t = build(Json::object());
    EXPECT_EQ(t.success, argb(0xFF1F9B74));
    EXPECT_EQ(t.info, s.primary);
    EXPECT_EQ(t.danger, argb(0xFFDC2626));
    EXPECT_EQ(t.sidebarBackground, argb(0xFF0B1F43));
    EXPECT_EQ(t.cardBackground, t.sidebarBackground);
    EXPECT_EQ(t.canvas, s.surfaceContainerLow);
    EXPECT_EQ(t.tableHeaderBackground, s.surfaceContainerLow);
    EXPECT_EQ(t.tableRowOdd, s.surfaceContainerLow);
    EXPECT_EQ(t.searchBoxBackground, s.surfaceContainerLowest);
    EXPECT_EQ(t.textPrimary, s.onSurface);
    // This is the default of muted, reached because textSecondary falls back to it; the caption
    // style below ends at the same colour through textSecondary.
    EXPECT_EQ(t.textSecondary, argb(0xFF60708D));
    EXPECT_EQ(t.shadow, argb(0x42000000));
    EXPECT_EQ(t.chartColors.front(), argb(0xFF164FC4));
    EXPECT_EQ(t.spacing, NuvraSpacingTokens{});
    EXPECT_EQ(t.spacing.xxl, 48);
    EXPECT_EQ(t.radius, (NuvraRadiusTokens{4, 8, 12, 999}));
    // The builder does not read breakpoints from the tokens, so these are the struct's own
    // defaults.
    EXPECT_EQ(t.breakpoints, (NuvraBreakpointTokens{600, 900, 1200}));
    EXPECT_DOUBLE_EQ(t.cardElevation, 2.0);
    const struct {
        // Refers into t, which outlives the table.
        const TextStyle& style;
        double size;
        int weight;
        ThemeColor color;
    } styles[] = {{t.heading1, 28, 700, s.onSurface},
                  {t.heading2, 22, 600, s.onSurface},
                  {t.body, 14, 400, s.onSurface},
                  {t.caption, 12, 400, argb(0xFF60708D)}};
    for (const auto& row : styles) {
        EXPECT_EQ(row.style.fontSize, row.size);
        EXPECT_EQ(row.style.fontWeight, row.weight);
        EXPECT_EQ(row.style.color, row.color);
        EXPECT_EQ(row.style.fontFamily, QStringLiteral("Roboto"));
    }
    // The default amber is too light on white: it is darkened until it reads
    // on cards, dashboard and surface (here all light).
    const NuvraTheme lightCards = build({{"surfaces", {{"cardBackground", "#FFFFFF"}}}});
    // Cards are given in white here because without a token they would take the dark navy of the
    // sidebar.
    EXPECT_NE(lightCards.warning, argb(0xFFF1A91E));
    for (const ThemeColor& background : {lightCards.cardBackground, lightCards.dashboard, s.surface}) {
        EXPECT_GE(contrastRatio(lightCards.warning, background), 4.5);
    }
}

// Table header, odd rows and search box move to another scheme field in the dark. Success,
// sidebar, shadow, chart and critical colours instead take the dark half of a built-in pair.
TEST(NuvraThemeBuilder, DarkSchemeFallbacks) {
    const ColorScheme s = scheme(Brightness::dark);
    const NuvraTheme t = build(Json::object(), Brightness::dark);
    EXPECT_EQ(t.success, argb(0xFF22C55E));
    EXPECT_EQ(t.sidebarBackground, argb(0xFF0C1526));
    EXPECT_EQ(t.shadow, argb(0x8A000000));
    EXPECT_EQ(t.tableHeaderBackground, s.surfaceContainerLowest);
    EXPECT_EQ(t.tableRowOdd, s.surfaceContainer);
    EXPECT_EQ(t.searchBoxBackground, s.surface);
    EXPECT_EQ(t.chartColors.front(), argb(0xFF60A5FA));
    EXPECT_EQ(t.kpiCritical, argb(0xFFEF4444));
}

// A bad value costs its own field and nothing else: the word and the empty text give the defaults
// of muted and subtle, while the padded border is trimmed and kept. The short form #abc doubles
// each digit to AABBCC.
TEST(NuvraThemeBuilder, ColoursFallBackQuietlyOnBadValues) {
    const Json tokens = {
        {"surfaces", {{"muted", "not a colour"}, {"subtle", ""}, {"border", " #112233 "}, {"sidebarBackground", "#FFFFFF"}}},
        {"runtimeSemanticColors", {{"success", 12}, {"info", "#abc"}}},
        {"status", {{"pharmacy", "#010203"}}},
        {"lookup", {{"semantic", {{"info", "#FFFFFF"}, {"laboratory", "#040506"}}}}}};
    const NuvraTheme t = build(tokens);
    EXPECT_EQ(t.muted, argb(0xFF60708D));
    EXPECT_EQ(t.subtle, argb(0xFF8FA0BA));
    EXPECT_EQ(t.border, argb(0xFF112233));
    // Integers read by their digits: 12 is no colour.
    EXPECT_EQ(t.success, argb(0xFF1F9B74));
    // runtimeSemanticColors replaces the lookup's semantic table entirely.
    EXPECT_EQ(t.info, argb(0xFFAABBCC));
    // status has no laboratory entry and the lookup's semantic table is shut out, so #040506 is
    // not used and the built-in colour remains.
    EXPECT_EQ(t.laboratory, argb(0xFF0284C7));
    EXPECT_EQ(t.pharmacy, argb(0xFF010203));
    // Cards follow a given sidebar colour when none is given for them.
    EXPECT_EQ(t.cardBackground, argb(0xFFFFFFFF));
}

// Two given elements make a list of two, not one padded to six, and the leading # may be left out.
TEST(NuvraThemeBuilder, ChartColoursThrowOnABadElement) {
    EXPECT_EQ(build({{"lookup", {{"chartColors", {"#111111", "222222"}}}}}).chartColors,
              (std::vector{argb(0xFF111111), argb(0xFF222222)}));
    // An empty list counts as no list and brings back the six built-in colours.
    EXPECT_EQ(build({{"lookup", {{"chartColors", Json::array()}}}}).chartColors.size(), 6u);
    try {
        build({{"lookup", {{"chartColors", {"#111111", "nope"}}}}});
        // Reached when nothing was thrown; without it a missing exception would let the test pass.
        FAIL() << "expected HexColorFormatError";
    } catch (const HexColorFormatError& error) {
        EXPECT_EQ(error.message(), u"Invalid hex color format: \"nope\"");
    }
    // A lone colour text where a list belongs is an error of structure, hence the other exception
    // type.
    EXPECT_THROW(build({{"lookup", {{"chartColors", "#111111"}}}}), MalformedTokenMapError);
}

// Each map puts a wrong kind where a map or a number is needed. In the last one body asks for size
// lg, which exists in sizes but holds text, so the build throws; a name absent from sizes would
// give the default size instead.
TEST(NuvraThemeBuilder, MalformedMapsFailTheBuild) {
    const Json cases[] = {
        {{"lookup", 3}},
        {{"surfaces", Json::array()}},
        {{"lookup", {{"spacing", {{"md", "16"}}}}}},
        {{"lookup", {{"radius", {{"small", true}}}}}},
        {{"runtimeDensity", {{"inputHeight", "40"}}}},
        {{"lookup", {{"durations", {{"medium", "fast"}}}}}},
        {{"runtimeMotion", {{"durationsMs", {{"slow", Json::object()}}}}}},
        {{"lookup", {{"elevation", {{"md", "2"}}}}}},
        {{"typography", {{"fontScale", "1.2"}}}},
        {{"typography", {{"sizes", {{"lg", "big"}}}, {"styles", {{"body", {{"size", "lg"}}}}}}}},
    };
    for (const Json& tokens : cases) EXPECT_THROW(build(tokens), MalformedTokenMapError) << tokens.dump();
}

// Covers which section feeds each group, and that keys left out keep the group's defaults.
TEST(NuvraThemeBuilder, TokenGroupsFromTheirMaps) {
    const NuvraTheme t = build({{"lookup", {{"radius", {{"small", 6}, {"md", nullptr}}}, {"elevation", {{"md", 5}}}}},
                                {"runtimeLayout", {{"spacing", {{"md", 20}}}}},
                                {"runtimeDensity", {{"rowHeight", 40}, {"inputHeight", 36}}},
                                {"runtimeShape", {{"radius", {{"md", 99}}}}}});
    // small fills the first radius, the null md leaves the default 8, and the 99 under
    // runtimeShape is not read because lookup has a radius map.
    EXPECT_EQ(t.radius, (NuvraRadiusTokens{6, 8, 12, 999}));
    // lookup has no spacing map, so runtimeLayout supplies md = 20; sm is missing there and stays
    // 8.
    EXPECT_EQ(t.spacing.md, 20);
    EXPECT_EQ(t.spacing.sm, 8);
    // inputHeight arrives as the third value, while the 16 was not given and is the default.
    EXPECT_EQ(t.density, (NuvraDensityTokens{40, 16, 36}));
    EXPECT_DOUBLE_EQ(t.cardElevation, 5.0);
    // The touch set is taken whole: the map's rowHeight of 40 does not replace its 56.
    const NuvraTheme overridden =
        buildNuvraThemeFromCompiledTokens({{"runtimeDensity", {{"rowHeight", 40}}}}, scheme(Brightness::light),
                                          NuvraDensityTokens::touch(), {}, std::nullopt, true);
    EXPECT_EQ(overridden.density, (NuvraDensityTokens{56, 16, 48}));
    EXPECT_TRUE(overridden.disableAnimations);
}

// With a scale of 2, heading1 finds lg = 20 and gets 40, and heading2 cannot read "abc" and gets
// its default 22 * 2 = 44. body is found directly under typography and gets 15 * 2 = 30, and the
// caption text is no map, so 12 * 2 = 24.
TEST(NuvraThemeBuilder, TextStylesFromTheTypographyMap) {
    NoLoader loader;
    const Json tokens = {
        {"typography",
         {{"fontScale", 2},
          {"sizes", {{"lg", 20}}},
          {"styles", {{"heading1", {{"size", "lg"}, {"weight", "650"}}}, {"heading2", {{"size", "abc"}, {"weight", "600"}}}}},
          {"body", {{"size", "15"}, {"weight", 300}}},
          {"caption", "not a map"}}}};
    const NuvraTheme t = buildNuvraThemeFromCompiledTokens(tokens, scheme(Brightness::light), std::nullopt,
                                                           QStringLiteral("Cairo"), std::nullopt, false, &loader);
    EXPECT_EQ(t.heading1.fontSize, 40);
    EXPECT_EQ(t.heading1.fontWeight, 700);
    EXPECT_EQ(t.heading2.fontSize, 44);
    EXPECT_EQ(t.heading2.fontWeight, 600);
    EXPECT_EQ(t.body.fontSize, 30);
    EXPECT_EQ(t.body.fontWeight, 300);
    EXPECT_EQ(t.caption.fontSize, 24);
    // Cairo is not bundled: each of the four styles asked the loader, which
    // failed, so the plain style names the family.
    EXPECT_EQ(loader.calls, 4);
    EXPECT_EQ(t.body.fontFamily, QStringLiteral("Cairo"));
    EXPECT_FALSE(t.body.boundToLoadedFont);
    // The override replaces the theme's scale.
    const NuvraTheme scaled =
        buildNuvraThemeFromCompiledTokens(tokens, scheme(Brightness::light), std::nullopt, {}, 1.0, false, &loader);
    // lg is 20 and the scale is now 1.0 in place of 2, not 1.0 times 2.
    EXPECT_EQ(scaled.heading1.fontSize, 20);
    // An empty family name leaves the style without a family.
    EXPECT_FALSE(scaled.heading1.fontFamily.has_value());
}

// x matches neither prefix, zzz is no colour and the neutral family is a plain number, so the
// three drop out without an error. neutralVariant-90 lands among the neutrals, and tone 90 of the
// primary family is gathered as primary-90 after the runtimePalette entry.
TEST(NuvraThemeBuilder, ToneCandidatesInVisitingOrderWithDefaults) {
    const Json tokens = {{"runtimePalette", {{"neutral-10", "#111111"}, {"primary-40", "#2156CB"}, {"x", "#000000"}}},
                         {"lookup", {{"colors", {{"neutralVariant-90", "#EEEEEE"}, {"primary-80", "zzz"}}}}},
                         {"palette", {{"primary", {{"tones", {{"90", "#DDDDDD"}}}}}, {"neutral", 3}}}};
    const ToneCandidates c = gatherToneCandidates(tokens, scheme(Brightness::light));
    EXPECT_EQ(c.neutral, (std::vector{argb(0xFF111111), argb(0xFFEEEEEE)}));
    EXPECT_EQ(c.primary, (std::vector{argb(0xFF2156CB), argb(0xFFDDDDDD)}));

    // With nothing gathered, the nine built-in neutrals run from dark to white, and the primaries
    // are the scheme's primary, the same at 0.8 alpha, and its onPrimary.
    const ToneCandidates empty = gatherToneCandidates(Json::object(), scheme(Brightness::light));
    EXPECT_EQ(empty.neutral.size(), 9u);
    EXPECT_EQ(empty.neutral.front(), argb(0xFF0F172A));
    // ASSERT rather than EXPECT, because the indexing below needs three entries.
    ASSERT_EQ(empty.primary.size(), 3u);
    EXPECT_EQ(empty.primary[1].alpha, 0.8);
    EXPECT_EQ(empty.primary[2], argb(0xFFFFFFFF));
}

// The muted tone is the one nearest to 4.5 among those that reach it. On the light sidebar #919191
// gives about 2.9 and is out, though numerically nearer, so #474747 at about 8.5 is expected
// rather than black. On the dark sidebar #919191 passes with about 5.2.
TEST(NuvraThemeBuilder, SidebarTonesChosenByContrast) {
    // Neutral candidates from black to white; the sidebar decides which pass.
    const Json palette = {{"neutral-0", "#000000"},  {"neutral-30", "#474747"},  {"neutral-60", "#919191"},
                          {"neutral-80", "#C6C6C6"}, {"neutral-100", "#FFFFFF"}, {"primary-40", "#2156CB"},
                          {"primary-80", "#B0C6FF"}};
    struct Case {
        const char* sidebar;
        bool dark;
        // The first byte is the alpha rounded to 8 bits: 0.22 * 255 = 56.1 gives 0x38, 0.12 * 255
        // = 30.6 gives 0x1F, and 0.08 * 255 = 20.4 gives 0x14. The translucent colours are
        // compared through argb32() because their alpha is stored as a fraction.
        quint32 foreground, muted, selectedBackground, selectedIcon, hover, divider;
    };
    const Case cases[] = {
        // Dark sidebar: white reads best, the grey nearest 4.5 is the muted
        // tone; selection is the first primary at 0.22 and the icon the lighter primary.
        {"#0B1F43", true, 0xFFFFFFFF, 0xFF919191, 0x382156CB, 0xFFB0C6FF, 0x14FFFFFF, 0x1FFFFFFF},
        // Light sidebar: black reads best, selection at 0.12, icon the darker primary.
        {"#F5F5F5", false, 0xFF000000, 0xFF474747, 0x1F2156CB, 0xFF2156CB, 0x14000000, 0x1F000000},
    };
    for (const auto& c : cases) {
        const NuvraTheme t = build({{"runtimePalette", palette}, {"surfaces", {{"sidebarBackground", c.sidebar}}}});
        const ThemeColor sidebar = *HexColorCodec::tryParse(QString::fromLatin1(c.sidebar));
        // Checks the table row itself: its flag must agree with the 0.5 luminance limit by which
        // the builder chooses overlay colour and tint strength.
        EXPECT_EQ(relativeLuminance(sidebar) < 0.5, c.dark);
        EXPECT_EQ(t.sidebarForeground, argb(c.foreground)) << c.sidebar;
        EXPECT_EQ(t.sidebarMutedForeground, argb(c.muted)) << c.sidebar;
        EXPECT_EQ(t.sidebarSelectedBackground.argb32(), c.selectedBackground) << c.sidebar;
        EXPECT_EQ(t.sidebarSelectedIcon, argb(c.selectedIcon)) << c.sidebar;
        EXPECT_EQ(t.sidebarFocusRing, t.sidebarSelectedIcon);
        EXPECT_EQ(t.sidebarHoverBackground.argb32(), c.hover) << c.sidebar;
        EXPECT_EQ(t.sidebarDivider.argb32(), c.divider) << c.sidebar;
        EXPECT_EQ(t.navigation, sidebar);
        // Measured on the tint laid over the sidebar, the same background the builder used when
        // choosing the tone.
        EXPECT_GE(contrastRatio(t.sidebarSelectedForeground,
                                ThemeContrastEvaluator::compositeOver(t.sidebarSelectedBackground, sidebar)),
                  4.5);
    }
    // Given surfaces win over the contrast choice.
    const NuvraTheme given =
        build({{"runtimePalette", palette}, {"surfaces", {{"sidebarBackground", "#0B1F43"}, {"sidebarForeground", "#123456"}}}});
    EXPECT_EQ(given.sidebarForeground, argb(0xFF123456));
}

}  // namespace
}  // namespace nuvra::theme
