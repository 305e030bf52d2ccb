/*
 * Checks the appearance option helpers without building a widget. Theme packages are made from
 * small JSON documents and merged with the built-in themes, and the results are compared by
 * position, so the tests also pin the order of the lists. Policy filtering and font scale rounding
 * are tested at their limits, including an empty allow list and scales outside the slider's range.
 */
#include "modules/person/profile/appearance_options.h"
#include "platform/theme/catalog/theme_resolver.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Builds a package with a single light variant. The name serves for both languages, so an empty
// one forces the name fallback; without tone40 the variant carries no tokens, so the colour has to
// fall back too.
theme::ThemeMetadata studioPackage(const char* code, theme::ThemeStatus status, const char* name, const char* tone40 = nullptr) {
    Json variant{{"id", "v1"}, {"code", "light"}, {"type", "light"}};
    if (tone40) variant["tokens"] = Json{{"palette", {{"materialFamilies", {{"primary", {{"40", tone40}}}}}}}};
    theme::ThemeMetadata metadata = theme::ThemeMetadata::fromJson(
        Json{{"id", code}, {"code", code}, {"name", {{"en", name}, {"ar", name}}}, {"variants", Json::array({variant})}});
    return metadata.withStatus(status);
}

TEST(AppearanceOptions, HexColours) {
    EXPECT_EQ(parseHexColor("#1A2B3C"), QColor(0x1A, 0x2B, 0x3C));
    EXPECT_EQ(parseHexColor(" 1a2b3c ")->alpha(), 255);
    const auto translucent = parseHexColor("801A2B3C");
    ASSERT_TRUE(translucent);
    EXPECT_EQ(translucent->alpha(), 128);
    EXPECT_EQ(translucent->red(), 0x1A);
    // Five and seven digits fail on length, the G's on the digit pattern, and the empty string on
    // length again.
    for (const char* bad : {"12345", "#GGGGGG", "", "1234567"}) EXPECT_FALSE(parseHexColor(bad)) << bad;
}

TEST(AppearanceOptions, CanonicalThemesAndStudioMerge) {
    const auto english = canonicalThemes("en");
    ASSERT_EQ(english.size(), 10u);
    EXPECT_EQ(english[0].id, "nuvra");
    EXPECT_EQ(english[0].colour, QColor(0x16, 0x4F, 0xC4));
    EXPECT_EQ(canonicalThemes("ar")[9].name, QStringLiteral("الجرافيت الداكن"));

    // One package per path: an override of a built-in theme with no name, the excluded light
    // package, an unpublished one, and a new theme whose colour can't be parsed.
    const std::vector<theme::ThemeMetadata> packages{
        studioPackage("ocean-teal", theme::ThemeStatus::published, "", "#FF112233"),
        studioPackage("nuvra_light", theme::ThemeStatus::published, "Light"),
        studioPackage("draft-one", theme::ThemeStatus::draft, "Draft"),
        studioPackage("desert", theme::ThemeStatus::published, "Desert", "not a colour"),
    };
    const auto merged = mergeStudioThemes(packages, "en");
    // Ten built-in themes plus "desert"; "ocean-teal" replaces its row at index 3 instead of
    // adding one.
    ASSERT_EQ(merged.size(), 11u);
    EXPECT_EQ(merged[3].id, "ocean-teal");
    EXPECT_EQ(merged[3].name, "Ocean Teal");
    // The package colour has eight digits, and its FF alpha makes it equal to the opaque QColor.
    EXPECT_EQ(merged[3].colour, QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(merged[3].description, english[3].description);
    EXPECT_EQ(merged[10].id, "desert");
    EXPECT_EQ(merged[10].name, "Desert");
    EXPECT_EQ(merged[10].colour, QColor(0x16, 0x4F, 0xC4));
    EXPECT_FALSE(merged[10].description);
}

TEST(AppearanceOptions, PolicyNarrowsAndTheOwnFamilyIsAppended) {
    const auto options = canonicalThemes("en");
    theme::AppearancePolicy policy = theme::AppearancePolicy::neutral();
    theme::UserAppearancePreference preference;
    EXPECT_EQ(offeredThemeOptions(options, policy, preference, Qt::red).size(), 10u);

    // The list names "graphite" first, yet "nuvra" comes out first: the result follows the order
    // of the options, not of the policy.
    policy.allowedThemeFamilyIds = QStringList{"graphite", "nuvra"};
    auto offered = offeredThemeOptions(options, policy, preference, Qt::red);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].id, "nuvra");
    EXPECT_EQ(offered[1].id, "graphite");

    // An empty list allows no family, as the resolver reads it; only the own one stays.
    policy.allowedThemeFamilyIds = QStringList{};
    EXPECT_TRUE(offeredThemeOptions(options, policy, preference, Qt::red).empty());
    for (const ThemeStudioOption& option : options) EXPECT_FALSE(theme::isFamilyAllowed(policy, option.id));

    // The policy matches no option, so the single result is the user's own family, named by its id
    // and drawn in the colour passed in.
    policy.allowedThemeFamilyIds = QStringList{"none-of-them"};
    preference.themeFamilyId = "my-studio";
    offered = offeredThemeOptions(options, policy, preference, Qt::red);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].name, "my-studio");
    EXPECT_EQ(offered[0].colour, QColor(Qt::red));
}

TEST(AppearanceOptions, FontScalePresetsSliderAndLabel) {
    const auto& presets = fontSizePresets();
    ASSERT_EQ(presets.size(), 4u);
    EXPECT_TRUE(presetSelected(1.12, presets[2]));
    // 1.075 is 0.075 away from both 1.0 and 1.15, outside the 0.05 tolerance, so no preset is
    // marked.
    for (const auto& preset : presets) EXPECT_FALSE(presetSelected(1.075, preset)) << preset.scale;
    // Beyond the range the slider value stops at its end, while the label below still shows the
    // real 150%.
    EXPECT_EQ(fontScaleSliderValue(1.5), 140);
    EXPECT_EQ(fontScaleSliderValue(0.5), 75);
    EXPECT_EQ(fontScalePercent(1.5), "150%");
    EXPECT_EQ(fontScalePercent(1.15), "115%");
    EXPECT_EQ(arabicFontOptions().size(), 7u);
    EXPECT_EQ(arabicFontOptions()[2].family, "Cairo");
}

}  // namespace
}  // namespace nuvra
