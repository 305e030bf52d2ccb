/*
 * Checks the reading and writing rules of the design tokens on small inline JSON documents. Reads
 * go through ThemePalette::fromJson or ThemeDesignTokens::fromJson, so the themejson helpers are
 * exercised through the records rather than called directly. The cases set the lenient rules for
 * texts, flags and containers against the strict rule for numbers, and the write tests pin which
 * keys appear in the output.
 */
#include "platform/theme/package/theme_design_tokens.h"
#include "platform/theme/package/theme_json.h"

#include <gtest/gtest.h>

namespace nuvra::theme {
namespace {

// The first palette has no "materialFamilies", so its object members become families: primary and
// semantic make 2, while the chartColors list is passed over.
TEST(ThemePaletteRead, FamiliesFromThePaletteItselfWhenMaterialFamiliesIsMissing) {
    const ThemePalette palette = ThemePalette::fromJson(Json{
        {"primary", {{"40", "#2156CB"}}}, {"semantic", {{"success", "#1F9B74"}}}, {"chartColors", Json::array({"#111111"})}});
    ASSERT_EQ(palette.materialFamilies.size(), 2u);
    EXPECT_EQ(palette.materialFamilies.begin()->first, u"primary");
    EXPECT_TRUE(palette.materialFamilies.contains(QStringLiteral("semantic")));
    // Being counted as a family does not stop semantic from filling its own map.
    EXPECT_EQ(*palette.semantic.find(QStringLiteral("success")), u"#1F9B74");
    EXPECT_EQ(palette.chartColors, QStringList{QStringLiteral("#111111")});

    // With an explicit "materialFamilies" the top-level primary is ignored. The entry bad is
    // dropped because 3 is not an object, and the null tone stays as an empty text, which leaves
    // one family.
    const ThemePalette explicitFamilies = ThemePalette::fromJson(
        Json{{"materialFamilies", {{"error", {{"40", nullptr}}}, {"bad", 3}}}, {"primary", {{"40", "#2156CB"}}}});
    ASSERT_EQ(explicitFamilies.materialFamilies.size(), 1u);
    EXPECT_EQ(*explicitFamilies.materialFamilies.find(QStringLiteral("error"))->find(QStringLiteral("40")), u"");
    // A non-object value still counts as present, so the top level is not searched.
    EXPECT_TRUE(ThemePalette::fromJson(Json{{"materialFamilies", 5}}).materialFamilies.isEmpty());
}

// A text "false" and a number 1 are not booleans, so focusVisible keeps true and highContrast
// keeps false. The other two flags hold real booleans opposite to their defaults, which proves
// that the value is read.
TEST(ThemeDesignTokensRead, FlagsNeedTheRealBoolean) {
    const ThemeDesignTokens tokens = ThemeDesignTokens::fromJson(
        Json{{"accessibility", {{"focusVisible", "false"}, {"highContrast", 1}, {"screenReaderOptimized", false}}},
             {"motion", {{"reduceMotion", true}}}});
    EXPECT_TRUE(tokens.accessibility.focusVisible);
    EXPECT_FALSE(tokens.accessibility.highContrast);
    EXPECT_FALSE(tokens.accessibility.screenReaderOptimized);
    EXPECT_TRUE(tokens.motion.reduceMotion);
}

TEST(ThemeDesignTokensRead, IntegerMapsTruncateTowardZero) {
    const ThemeDesignTokens tokens = ThemeDesignTokens::fromJson(
        Json{{"motion", {{"durationsMs", {{"fast", 150.9}, {"back", -2.7}}}}}, {"typography", {{"weights", {{"bold", 700.6}}}}}});
    EXPECT_EQ(*tokens.motion.durationsMs.find(QStringLiteral("fast")), 150);
    EXPECT_EQ(*tokens.motion.durationsMs.find(QStringLiteral("back")), -2);
    EXPECT_EQ(*tokens.typography.weights.find(QStringLiteral("bold")), 700);
}

// One row of the table below: a tokens document with a single wrong value, and a label that is
// printed when the expectation fails.
struct StrictNumberCase {
    const char* name;
    Json tokens;
};

class StrictNumbers : public ::testing::TestWithParam<StrictNumberCase> {};

// Since a row holds nothing but its one wrong value, the exception can come from that value alone.
// The type is checked, not the message.
TEST_P(StrictNumbers, ANonNumberFailsTheRead) {
    EXPECT_THROW(ThemeDesignTokens::fromJson(GetParam().tokens), ThemeFormatError) << GetParam().name;
}

// The rows reach the number map, integer map, optional number and defaulted number readers. The
// lineHeight and "shadow x" rows show that an error also escapes from inside nested record maps. A
// null inside a map is an error, unlike the null scalars of the next test. A new number field
// needs a row here.
INSTANTIATE_TEST_SUITE_P(
    Table, StrictNumbers,
    ::testing::Values(StrictNumberCase{"spacing text", Json{{"layout", {{"spacing", {{"md", "16"}}}}}}},
                      StrictNumberCase{"sizes null", Json{{"typography", {{"sizes", {{"md", nullptr}}}}}}},
                      StrictNumberCase{"weights bool", Json{{"typography", {{"weights", {{"b", true}}}}}}},
                      StrictNumberCase{"radius list", Json{{"shape", {{"radius", {{"md", Json::array()}}}}}}},
                      StrictNumberCase{"elevation", Json{{"shape", {{"elevation", {{"md", "2"}}}}}}},
                      StrictNumberCase{"breakpoints", Json{{"layout", {{"breakpoints", {{"lg", "x"}}}}}}},
                      StrictNumberCase{"containerWidths", Json{{"layout", {{"containerWidths", {{"lg", "x"}}}}}}},
                      StrictNumberCase{"durations", Json{{"motion", {{"durationsMs", {{"fast", "150"}}}}}}},
                      StrictNumberCase{"fontScale", Json{{"typography", {{"fontScale", "1.2"}}}}},
                      StrictNumberCase{"lineHeight", Json{{"typography", {{"styles", {{"t", {{"lineHeight", "1"}}}}}}}}},
                      StrictNumberCase{"shadow x", Json{{"shape", {{"shadows", {{"s", {{"x", "1"}}}}}}}}},
                      StrictNumberCase{"target ratio", Json{{"accessibility", {{"targetContrastRatio", "4.5"}}}}}));

// member() hides the null, so readOptionalNumber yields nothing and the fallback applies.
TEST(ThemeDesignTokensRead, NullScalarNumbersTakeTheirDefault) {
    const ThemeDesignTokens tokens = ThemeDesignTokens::fromJson(
        Json{{"typography", {{"fontScale", nullptr}}}, {"accessibility", {{"minimumContrastRatio", nullptr}}}});
    EXPECT_DOUBLE_EQ(tokens.typography.fontScale, 1.0);
    EXPECT_DOUBLE_EQ(tokens.accessibility.minimumContrastRatio, 3.0);
}

// The number 16 is written as the text "16", the entry skip is gone, and the empty shadow comes
// back with all four fields filled in.
TEST(ThemeDesignTokensWrite, StylesShadowsAndDefaults) {
    const ThemeDesignTokens tokens =
        ThemeDesignTokens::fromJson(Json{{"typography", {{"styles", {{"body", {{"size", 16}}}, {"skip", 1}}}}},
                                         {"shape", {{"shadows", {{"soft", Json::object()}}}}}});
    const Json written = tokens.toJson();
    // Indexing a const Json needs the key to exist, so these lines rely on toJson writing its
    // sections unconditionally. The extra parentheses keep the commas inside the braces from
    // splitting the macro arguments.
    EXPECT_EQ(written["typography"]["styles"], (Json{{"body", {{"size", "16"}}}}));
    EXPECT_EQ(written["shape"]["shadows"]["soft"], (Json{{"x", 0.0}, {"y", 0.0}, {"blur", 0.0}, {"color", "#00000000"}}));
    EXPECT_FALSE(written.contains("extra"));

    // Guards the agreement between the readers' fallbacks for extra and the initialisers in the
    // header; here the six sections are missing and default-constructed.
    const ThemeDesignTokens defaults = ThemeDesignTokens::fromJson(Json::object());
    EXPECT_EQ(defaults, ThemeDesignTokens{});
    EXPECT_EQ(defaults.toJson()["accessibility"], (Json{{"minimumContrastRatio", 3.0},
                                                        {"targetContrastRatio", 4.5},
                                                        {"focusVisible", true},
                                                        {"screenReaderOptimized", true},
                                                        {"highContrast", false},
                                                        {"options", Json::object()}}));
    EXPECT_DOUBLE_EQ(defaults.typography.fontScale, 1.0);
}

// A free-form object is copied whole, so the null under "n" survives instead of turning into an
// empty text. The grid is a list and is replaced by an empty object.
TEST(ThemeDesignTokensRead, FreeFormMapsAreCopiedOnlyFromObjects) {
    const ThemeDesignTokens tokens = ThemeDesignTokens::fromJson(
        Json{{"extra", {{"canvas", "#FFFFFF"}, {"n", nullptr}}}, {"layout", {{"grid", Json::array({1})}}}});
    EXPECT_EQ(tokens.extra, (Json{{"canvas", "#FFFFFF"}, {"n", nullptr}}));
    EXPECT_EQ(tokens.layout.grid, Json::object());
    EXPECT_EQ(tokens.toJson()["extra"], tokens.extra);
}

}  // namespace
}  // namespace nuvra::theme
