/*
 * Checks the engine from small hand-written token maps up to a package made by the real compiler.
 * Most cases go through fromTokens, which fixes the language to English and uses a loader that
 * binds no font; packageOf adds the variant choice on top. Expected colours are picked so that
 * each possible source of a value gives a different result, which shows which source won.
 */
#include "platform/theme/engine/nuvra_theme_engine.h"

#include "platform/theme/color/hex_color_codec.h"
#include "platform/theme/compiler/theme_compiler.h"

#include <gtest/gtest.h>

namespace nuvra::theme {
namespace {

// Never binds: keeps tests off the font cache.
class NoFontLoader : public FontLoader {
public:
    std::optional<TextStyle> bind(const TextStyle&, const QString&) override { return std::nullopt; }
};

// Options keeps a plain pointer to the loader, so the loader is static: a local one would be gone
// by the time the returned options are used.
NuvraThemeEngine::Options options() {
    static NoFontLoader loader;
    NuvraThemeEngine::Options o;
    o.fontLoader = &loader;
    return o;
}

// A package whose variants carry the given runtime token maps as they are.
CompiledThemePackage packageOf(std::vector<std::tuple<const char*, const char*, Json>> variants) {
    // Each variant is described twice under the same code: in the metadata, which carries its
    // type, and in byCode, which carries its tokens.
    Json variantList = Json::array();
    OrderedMap<CompiledThemePackage::TokenMap> byCode;
    for (auto& [code, type, tokens] : variants) {
        // The metadata gets an empty token object on purpose; the map under test goes only into
        // byCode and so skips the compiler.
        variantList.push_back({{"id", code}, {"code", code}, {"type", type}, {"tokens", Json::object()}});
        byCode.set(QString::fromLatin1(code), std::make_shared<const Json>(tokens));
    }
    auto metadata = std::make_shared<const ThemeMetadata>(
        ThemeMetadata::fromJson({{"id", "t"}, {"code", "t"}, {"name", {{"en", "T"}}}, {"variants", variantList}}));
    return CompiledThemePackage(metadata, std::move(byCode), QDateTime::currentDateTimeUtc());
}

// The default argument is evaluated on each call, so a test that changes its own Options leaves
// the other tests unaffected.
VisualTheme fromTokens(const Json& tokens, Brightness brightness = Brightness::light, NuvraThemeEngine::Options o = options()) {
    return NuvraThemeEngine::buildThemeFromTokens(brightness, tokens, QStringLiteral("en"), o);
}

TEST(NuvraThemeEngine, EmptyTokensGiveTheDefaultsOfTheBrightness) {
    const VisualTheme dark = fromTokens(Json::object(), Brightness::dark);
    EXPECT_EQ(dark.brightness, Brightness::dark);
    // Primary has the same default in both brightnesses, so the roles that follow are the ones
    // that tell dark defaults from light ones.
    EXPECT_EQ(dark.colorScheme.primary, argb(0xFF6750A4));
    EXPECT_EQ(dark.colorScheme.onPrimary, argb(0xFF1C1B1F));
    EXPECT_EQ(dark.colorScheme.surface, argb(0xFF1E293B));
    EXPECT_EQ(dark.colorScheme.onSurface, argb(0xFFF4F8FF));
    EXPECT_EQ(dark.colorScheme.surfaceContainerHighest, argb(0xFF3B4D66));
    EXPECT_EQ(dark.colorScheme.shadow, argb(0xFF000000));
    EXPECT_EQ(dark.canvas, argb(0xFF071226));
    // The first value is the base radius and the second the control height; all four are what a
    // map without radius or density tokens gives.
    EXPECT_EQ(dark.measures, (ThemeMeasures{8, 48, 16, 52}));
    const VisualTheme light = fromTokens(Json::object());
    EXPECT_EQ(light.colorScheme.onPrimary, argb(0xFFFFFFFF));
    EXPECT_EQ(light.colorScheme.primaryContainer, argb(0xFFEADDFF));
    EXPECT_EQ(light.colorScheme.inversePrimary, argb(0xFFD0BCFF));
    EXPECT_EQ(light.canvas, argb(0xFFF7FAFF));
    // Ties the control themes to the computed canvas rather than to a second copy of the default.
    EXPECT_EQ(light.controls.page.background, light.canvas);
}

// Each role here has a different set of sources present, so one map covers the semantic value, the
// tone, the surface value and the built-in default.
TEST(NuvraThemeEngine, ColourSchemeSourcesInOrder) {
    const Json tokens = {
        {"lookup",
         {{"semantic", {{"primary", "#010101"}}},
          {"colors",
           {{"primary-40", "#020202"}, {"primary-80", "#030303"}, {"secondary-40", "#040404"}, {"tertiary-80", "#050505"}}}}},
        {"surfaces", {{"surface", "#060606"}, {"canvas", "#070707"}}}};
    const VisualTheme light = fromTokens(tokens);
    // Both a semantic value and primary-40 exist, and the semantic one wins.
    EXPECT_EQ(light.colorScheme.primary, argb(0xFF010101));
    EXPECT_EQ(light.colorScheme.secondary, argb(0xFF040404));
    // Only tertiary-80 is given while light asks for tertiary-40. The tone of the other brightness
    // is not borrowed, so the built-in default appears.
    EXPECT_EQ(light.colorScheme.tertiary, argb(0xFF7D5260));
    EXPECT_EQ(light.colorScheme.surface, argb(0xFF060606));
    EXPECT_EQ(light.canvas, argb(0xFF070707));
    const VisualTheme dark = fromTokens(tokens, Brightness::dark);
    // The same rule the other way round: dark asks for secondary-80, finds only secondary-40 and
    // takes the default.
    EXPECT_EQ(dark.colorScheme.secondary, argb(0xFF625B71));
    EXPECT_EQ(dark.colorScheme.tertiary, argb(0xFF050505));
}

// A value that is present but malformed must raise an error instead of giving way to the next
// source. The number 12.5 shows that non-text values are turned into text first, and "@outline"
// that references are not resolved for colour-scheme roles. The last case reaches the surfaces
// nested in "lookup", as the map has none at the top level.
TEST(NuvraThemeEngine, ColourSchemeRolesAreParsedStrictly) {
    struct Case {
        Json tokens;
        const char* text;
    };
    const Case cases[] = {
        {{{"lookup", {{"semantic", {{"primary", "nope"}}}}}}, "nope"},
        {{{"lookup", {{"semantic", {{"onError", 12.5}}}}}}, "12.5"},
        {{{"lookup", {{"colors", {{"tertiary-40", "#12"}}}}}}, "#12"},
        {{{"surfaces", {{"outlineVariant", "@outline"}}}}, "@outline"},
        {{{"lookup", {{"surfaces", {{"surface", "white"}}}}}}, "white"},
    };
    for (const auto& c : cases) {
        try {
            fromTokens(c.tokens);
            // Without this line a build that throws nothing would pass unnoticed. The failure is
            // not fatal, so the remaining cases still run.
            ADD_FAILURE() << "expected a format error for " << c.tokens.dump();
        } catch (const HexColorFormatError& error) {
            // Comparing the whole message proves that the offending token caused the error, and
            // not some other role in the map.
            EXPECT_EQ(error.message(), QStringLiteral("Invalid hex color format: \"%1\"").arg(QLatin1String(c.text)));
        }
    }
}

// The two primary container roles are the lenient exception: "nope" would throw for primary, but
// here it counts as absent.
TEST(NuvraThemeEngine, ContainerRolesSkipAnInvalidSemanticValue) {
    const Json tokens = {{"lookup",
                          {{"semantic", {{"primaryContainer", "nope"}, {"onPrimaryContainer", "#ABCDEF"}}},
                           {"colors", {{"primary-90", "#111111"}, {"primary-30", "#222222"}}}}}};
    // With the semantic value skipped, light moves on to primary-90 and dark to primary-30, not
    // straight to the built-in default.
    EXPECT_EQ(fromTokens(tokens).colorScheme.primaryContainer, argb(0xFF111111));
    EXPECT_EQ(fromTokens(tokens, Brightness::dark).colorScheme.primaryContainer, argb(0xFF222222));
    EXPECT_EQ(fromTokens(tokens).colorScheme.onPrimaryContainer, argb(0xFFABCDEF));
}

// Covers both branches of the choice: a package without the wanted variant, and one that has a
// variant for each brightness.
TEST(NuvraThemeEngine, VariantChoiceKeepsTheRequestedBrightness) {
    const Json lightTokens = {{"lookup", {{"colors", {{"primary-40", "#0000AA"}, {"primary-80", "#AAAAFF"}}}}}};
    const CompiledThemePackage onlyLight = packageOf({{"light", "light", lightTokens}});
    const VisualTheme dark = NuvraThemeEngine::buildTheme(Brightness::dark, onlyLight, QStringLiteral("ar"), options());
    EXPECT_EQ(dark.brightness, Brightness::dark);
    // Dark was built from the light variant's map, yet it picks primary-80 from it, because the
    // requested brightness selects the tone.
    EXPECT_EQ(dark.colorScheme.primary, argb(0xFFAAAAFF));
    // The light map has no surfaces, so the default is used, and it is the dark one.
    EXPECT_EQ(dark.colorScheme.surface, argb(0xFF1E293B));

    const Json darkTokens = {{"surfaces", {{"surface", "#101010"}}}};
    // The codes here are neither "dark" nor "light", so getting a different map for each
    // brightness shows that variants are matched by type.
    const CompiledThemePackage both = packageOf({{"brand", "light", lightTokens}, {"night", "dark", darkTokens}});
    EXPECT_EQ(NuvraThemeEngine::buildTheme(Brightness::dark, both, QStringLiteral("ar"), options()).colorScheme.surface,
              argb(0xFF101010));
    EXPECT_EQ(NuvraThemeEngine::buildTheme(Brightness::light, both, QStringLiteral("ar"), options()).colorScheme.primary,
              argb(0xFF0000AA));
}

// Unlike colour-scheme roles, a component value that can't be used gives way to the next source
// without an error. The map mixes references, padded numbers, wrong types, an empty object and a
// text where an object belongs.
TEST(NuvraThemeEngine, ComponentTokensFallBackQuietly) {
    const Json tokens = {{"lookup", {{"radius", {{"md", 10}}}}},
                         {"tableRowHover", "#0A0A0A"},
                         {"runtimeComponentTokens",
                          {{"card", {{"radius", "@radius.md"}, {"background", "@surface"}, {"elevation", " 3 "}}},
                           {"button", {{"background", "#123456"}, {"hoverBackground", "not-a-colour"}}},
                           {"dataTable", {{"rowSelected", "#0B0B0B"}, {"rowHover", 7}}},
                           {"searchBox", {{"radius", 14}, {"border", "#0C0C0C"}}},
                           {"input", {{"background", "#0D0D0D"}}},
                           {"tooltip", Json::object()},
                           {"snackbar", "not a map"}}}};
    const VisualTheme theme = fromTokens(tokens);
    const ColorScheme& s = theme.colorScheme;
    const ComponentValues& v = theme.components;
    // The radius token md sets the base radius, which the snackbar below also ends up with.
    EXPECT_EQ(theme.measures.baseRadius, 10);
    // The reference "@radius.md" is followed through the lookup to 10, and "@surface" below ends
    // at the scheme's surface colour.
    EXPECT_EQ(v.card.radius, 10);
    EXPECT_EQ(v.card.color, s.surface);
    // The token is the text " 3 ", so numbers are read from text with the surrounding spaces
    // ignored.
    EXPECT_EQ(v.card.elevation, 3);
    EXPECT_EQ(v.card.shadow, argb(0xFF000000));
    EXPECT_EQ(v.button.background, argb(0xFF123456));
    // "not-a-colour" is dropped and the scheme's primary container takes its place.
    EXPECT_EQ(v.button.hover, s.primaryContainer);
    EXPECT_EQ(v.button.disabledBackground, s.surfaceContainerHighest);
    EXPECT_EQ(v.button.disabledForeground, s.onSurfaceVariant);
    EXPECT_EQ(v.table.rowSelected, argb(0xFF0B0B0B));
    // The component's own rowHover is the number 7, which is no colour, so the top-level
    // tableRowHover is used instead.
    EXPECT_EQ(v.table.rowHover, argb(0xFF0A0A0A));
    EXPECT_EQ(v.table.header, s.surfaceContainerLow);
    EXPECT_EQ(v.input.fill, argb(0xFF0D0D0D));
    // The input map sets only a background; border and radius come from the search box, while the
    // fill above stays the input's own.
    EXPECT_EQ(v.input.border, argb(0xFF0C0C0C));
    EXPECT_EQ(v.input.radius, 14);
    // There is no dropdown map at all, and the search box radius of 14 still arrives here.
    EXPECT_EQ(v.dropdown.radius, 14);
    EXPECT_EQ(v.dialog.elevation, 6);
    // An empty tooltip object gives 6 rather than the base radius of 10, so this default does not
    // follow the radius token.
    EXPECT_EQ(v.tooltip.radius, 6);
    EXPECT_EQ(v.tooltip.color, s.onSurface);
    // The snackbar entry is a text, not an object, and is treated as if it held no values.
    EXPECT_EQ(v.snackbar.radius, 10);
    EXPECT_EQ(v.snackbar.text, s.surface);
}

// Runs the same map under two density overrides. Standard gives field padding 8, buttons 40 and
// rows of 48 to 56; touch gives 10, 48 and 56 to 64, so rows keep a spread of 8 in both.
TEST(NuvraThemeEngine, DensityDrivesFieldPaddingButtonsAndRows) {
    struct Case {
        NuvraDensityTokens density;
        double padding, button, rowMin, rowMax;
    };
    const Case cases[] = {{NuvraDensityTokens::standard(), 8, 40, 48, 56}, {NuvraDensityTokens::touch(), 10, 48, 56, 64}};
    for (const auto& c : cases) {
        NuvraThemeEngine::Options o = options();
        o.densityOverride = c.density;
        // The map carries a control height of its own, so the override has a rival to beat.
        const VisualTheme theme = fromTokens({{"runtimeDensity", {{"controlHeight", 60}}}}, Brightness::light, o);
        EXPECT_EQ(theme.controls.textField.paddingVertical, c.padding);
        EXPECT_EQ(theme.controls.textField.paddingHorizontal, c.density.contentPadding);
        EXPECT_EQ(theme.controls.elevatedButton.minHeight, c.button);
        EXPECT_EQ(theme.controls.elevatedButton.minWidth, c.button);
        EXPECT_EQ(theme.controls.dataTable.rowMinHeight, c.rowMin);
        EXPECT_EQ(theme.controls.dataTable.rowMaxHeight, c.rowMax);
        // The token set is built by a separate call, so this confirms that the override reaches it
        // as well.
        EXPECT_EQ(theme.nuvra->density, c.density);
    }
    // Without an override the density token takes effect: 36 becomes the field's minimum height.
    EXPECT_EQ(fromTokens({{"runtimeDensity", {{"controlHeight", 36}}}}).controls.textField.minHeight, 36);
    // The shared measures read texts as numbers (the token set itself is
    // stricter and would refuse these maps).
    const ThemeMeasures lenient = NuvraThemeEngine::buildMeasures(
        {{"lookup", {{"radius", {{"md", " 10 "}}}}}, {"runtimeDensity", {{"controlHeight", "36"}, {"rowHeight", true}}}},
        std::nullopt);
    // " 10 " and "36" are read as 10 and 36, while true is no number, so the last measure stays at
    // its default of 52.
    EXPECT_EQ(lenient, (ThemeMeasures{10, 36, 16, 52}));
}

// Combined states are what matter here: they show the order in which each control lists its rules.
TEST(NuvraThemeEngine, StateColoursFirstMatchingStateWins) {
    const VisualTheme theme = fromTokens({{"runtimeComponentTokens", {{"tabs", {{"selected", "#0E0E0E"}}}}}});
    const ControlThemes& c = theme.controls;
    const ComponentValues::Button& b = theme.components.button;
    EXPECT_EQ(c.textButton.foreground.resolve(stateHovered), b.hover);
    // At rest the text button takes its colour from the selected tab token, not from the button
    // values.
    EXPECT_EQ(c.textButton.foreground.resolve(stateNone), argb(0xFF0E0E0E));
    // Disabled has to be listed ahead of hovered, or a disabled button under the pointer would
    // look active.
    EXPECT_EQ(c.textButton.foreground.resolve(stateHovered | stateDisabled), b.disabledForeground);
    EXPECT_EQ(c.elevatedButton.background->resolve(statePressed | stateHovered), b.pressed);
    EXPECT_EQ(c.elevatedButton.background->resolve(stateNone), b.background);
    // Zero and unset are different answers: the elevated button states a flat elevation, while the
    // filled button leaves its elevation open.
    EXPECT_EQ(c.elevatedButton.elevation, 0.0);
    EXPECT_FALSE(c.filledButton.elevation.has_value());
    EXPECT_EQ(c.outlinedButton.foreground.resolve(stateNone), theme.colorScheme.primary);
    EXPECT_EQ(c.outlinedButton.side->resolve(stateDisabled), b.disabledForeground);
    // A selected row under the pointer keeps its selection colour, as selected comes before
    // hovered.
    EXPECT_EQ(c.dataTable.rowColor.resolve(stateSelected | stateHovered), theme.components.table.rowSelected);
    EXPECT_EQ(c.dataTable.rowColor.resolve(stateHovered), theme.components.table.rowHover);
    // An unchecked box is fully transparent, so only the alpha is compared.
    EXPECT_EQ(c.checkbox.fill.resolve(stateNone).alpha, 0.0);
    EXPECT_EQ(c.switchControl.track.resolve(stateSelected), theme.colorScheme.primary);
    EXPECT_EQ(c.textField.focusedBorder.width, 2);
    EXPECT_EQ(c.textField.disabledBorder.color.alpha, 0.5);
}

// Only Arabic has a family in the map. Kurdish, English and Turkish therefore show the defaults
// per language, and Arabic shows that its "body" entry wins.
TEST(NuvraThemeEngine, FontFamilyAndTextThemeFollowTheLanguage) {
    const Json tokens = {{"typography", {{"fontFamilies", {{"ar", {{"body", "Tajawal"}}}}}, {"fontScale", 1.5}}}};
    struct Case {
        const char* language;
        const char* family;
    };
    for (const Case& c : {Case{"ku", "Noto Naskh Arabic"}, Case{"en", "Roboto"}, Case{"tr", "Roboto"}, Case{"ar", "Tajawal"}}) {
        const VisualTheme theme =
            NuvraThemeEngine::buildThemeFromTokens(Brightness::light, tokens, QString::fromLatin1(c.language), options());
        EXPECT_EQ(theme.fontFamily, QString::fromLatin1(c.family)) << c.language;
        EXPECT_EQ(theme.textTheme[TextRole::bodyMedium].fontFamily, theme.fontFamily);
        // The base size of 14 times the scale of 1.5 gives 21.
        EXPECT_EQ(theme.textTheme[TextRole::bodyMedium].fontSize, 21);
        EXPECT_EQ(theme.nuvra->body.fontFamily, theme.fontFamily);
        // Compares the whole style, so a change made to the text theme after the controls were
        // built would show up here.
        EXPECT_EQ(theme.controls.popupMenu.textStyle, theme.textTheme[TextRole::bodyMedium]);
    }
    NuvraThemeEngine::Options o = options();
    // The overrides compete with real tokens: Roboto replaces Tajawal, and a scale of 1.0 replaces
    // 1.5, which brings the size back to 14.
    o.fontFamilyOverride = QStringLiteral("Roboto");
    o.fontScaleOverride = 1.0;
    const VisualTheme overridden = NuvraThemeEngine::buildThemeFromTokens(Brightness::light, tokens, u"ar"_qs, o);
    EXPECT_EQ(overridden.fontFamily, u"Roboto");
    EXPECT_EQ(overridden.nuvra->body.fontSize, 14);
}

TEST(NuvraThemeExtension, BuiltInLightWhenTheThemeCarriesNone) {
    VisualTheme bare;
    const auto tokens = NuvraThemeExtension::nuvra(bare);
    ASSERT_NE(tokens, nullptr);
    EXPECT_EQ(tokens->info, argb(0xFF6200EE));
    EXPECT_EQ(tokens->onSurface, argb(0xFF000000));
    // The pointers are dereferenced, so this compares contents with a freshly built set.
    EXPECT_EQ(*tokens, buildLightNuvraTheme(ColorScheme::standardLight()));
    // A null theme pointer is accepted and gives the same built-in set as a theme that carries
    // none.
    EXPECT_EQ(NuvraThemeExtension::nuvra(nullptr)->info, argb(0xFF6200EE));

    NuvraThemeEngine::Options o = options();
    o.disableAnimations = true;
    const VisualTheme built = fromTokens(Json::object(), Brightness::dark, o);
    // Here the pointers themselves are compared: the theme's own set is handed back, not an equal
    // copy.
    EXPECT_EQ(NuvraThemeExtension::nuvra(built), built.nuvra);
    // One option drives two results, the flag in the token set and, inverted, the page transitions
    // of the theme.
    EXPECT_TRUE(built.nuvra->disableAnimations);
    EXPECT_FALSE(built.pageTransitionsAnimated);
}

// Goes through the real compiler, unlike the cases that use packageOf, so it also covers how
// compiled output fits what the engine reads.
TEST(NuvraThemeEngine, BuildsACompiledPackageInBothBrightnesses) {
    const Json families = {{"primary", {{"40", "#2156CB"}, {"80", "#B0C6FF"}, {"90", "#DCE2FF"}, {"30", "#00429B"}}},
                           {"neutral", {{"10", "#1A1B1F"}, {"95", "#F2F0F4"}, {"99", "#FEFBFF"}}}};
    // Both variants share this one token map, so every difference between the two themes comes
    // from the brightness.
    const Json variantTokens = {{"palette", {{"materialFamilies", families}, {"chartColors", {"#2156CB", "#1F9B74"}}}}};
    const ThemeMetadata metadata =
        ThemeMetadata::fromJson({{"id", "t-1"},
                                 {"code", "ocean"},
                                 {"name", {{"en", "Ocean"}}},
                                 {"manifest", {{"id", "t-1"}}},
                                 {"variants",
                                  {{{"id", "v1"}, {"code", "light"}, {"type", "light"}, {"tokens", variantTokens}},
                                   {{"id", "v2"}, {"code", "dark"}, {"type", "dark"}, {"tokens", variantTokens}}}}});
    const CompiledThemePackage package = ThemeCompiler::standard().compile(metadata);
    const VisualTheme light = NuvraThemeEngine::buildTheme(Brightness::light, package, u"en"_qs, options());
    const VisualTheme dark = NuvraThemeEngine::buildTheme(Brightness::dark, package, u"en"_qs, options());
    // Light takes tone 40 of the primary family, and dark below takes tone 80.
    EXPECT_EQ(light.colorScheme.primary, argb(0xFF2156CB));
    EXPECT_EQ(dark.colorScheme.primary, argb(0xFFB0C6FF));
    EXPECT_EQ(light.nuvra->chartColors.size(), 2u);
    EXPECT_NE(light.colorScheme.surface, dark.colorScheme.surface);
}

}  // namespace
}  // namespace nuvra::theme
