#include "platform/theme/typography/text_theme.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace nuvra::theme {
namespace {

// Records the families it was asked for; binds only those it knows.
class RecordingLoader : public FontLoader {
public:
    QStringList asked;
    QStringList known;
    std::optional<TextStyle> bind(const TextStyle& style, const QString& family) override {
        asked << family;
        if (!known.contains(family)) return std::nullopt;
        TextStyle bound = style;
        bound.boundToLoadedFont = true;
        return bound;
    }
};

const ThemeColor kOnSurface = ThemeColor::fromArgb32(0xFF123456);

TEST(TextTheme, SizesFromTablesOrDirectScaledAndKeptFromTheBase) {
    RecordingLoader loader;
    const Json typography = {{"sizes", {{"xl", 32}, {"bad", "x"}}},
                             {"styles",
                              {{"heading1", {{"size", "xl"}}},
                               {"heading2", {{"size", " 20 "}}},
                               {"caption", {{"size", "bad"}}},
                               {"displayLarge", {{"size", 60}, {"lineHeight", "1.1"}, {"letterSpacing", 0.5}}}}}};
    const TextTheme theme = buildTextTheme(kOnSurface, QStringLiteral("Roboto"), 1.25, typography, &loader);
    EXPECT_DOUBLE_EQ(*theme[TextRole::headlineLarge].fontSize, 40.0);
    EXPECT_DOUBLE_EQ(*theme[TextRole::titleLarge].fontSize, 25.0);
    // "bad" names an entry that is no number, then reads as no number: base size.
    EXPECT_DOUBLE_EQ(*theme[TextRole::labelSmall].fontSize, 11 * 1.25);
    // No style anywhere: the base size of the role, times the scale.
    EXPECT_DOUBLE_EQ(*theme[TextRole::bodyMedium].fontSize, 14 * 1.25);
    EXPECT_DOUBLE_EQ(*theme[TextRole::displayLarge].fontSize, 75.0);
    EXPECT_DOUBLE_EQ(*theme[TextRole::displayLarge].height, 1.1);
    EXPECT_DOUBLE_EQ(*theme[TextRole::displayLarge].letterSpacing, 0.5);
    EXPECT_DOUBLE_EQ(*theme[TextRole::displayMedium].height, 1.16);
    EXPECT_TRUE(loader.asked.isEmpty());
}

TEST(TextTheme, ScaleFromTypographyWhenNotOverridden) {
    const Json typography = {{"fontScale", "1.5"}};
    EXPECT_DOUBLE_EQ(*buildTextTheme(kOnSurface, {}, std::nullopt, typography)[TextRole::bodySmall].fontSize, 18.0);
    EXPECT_DOUBLE_EQ(*buildTextTheme(kOnSurface, {}, 2.0, typography)[TextRole::bodySmall].fontSize, 24.0);
    EXPECT_DOUBLE_EQ(*buildTextTheme(kOnSurface, {}, std::nullopt, {{"fontScale", true}})[TextRole::bodySmall].fontSize, 12.0);
}

TEST(TextTheme, WeightsByNameOrValueAndOnlyStandardOnes) {
    struct Case {
        Json weight;
        int expected;
    };
    const Case cases[] = {{"semi", 600}, {600, 600}, {"700", 700},   {599.6, 600},
                          {550, 400},    {450, 400}, {"heavy", 400}, {true, 400}};
    for (const auto& c : cases) {
        const Json typography = {{"weights", {{"semi", 600}}}, {"styles", {{"body", {{"weight", c.weight}}}}}};
        const TextTheme theme = buildTextTheme(kOnSurface, {}, std::nullopt, typography);
        EXPECT_EQ(*theme[TextRole::bodyMedium].fontWeight, c.expected) << c.weight.dump();
        // The base weight of labelLarge is 500, kept where the value matches nothing.
        EXPECT_EQ(*theme[TextRole::labelLarge].fontWeight, c.expected == 400 ? 500 : c.expected) << c.weight.dump();
    }
}

TEST(TextTheme, EveryRoleTakesOnSurfaceAndItsThemeStyle) {
    const Json typography = {
        {"styles",
         {{"heading1", {{"size", 41}}}, {"heading2", {{"size", 42}}}, {"body", {{"size", 43}}}, {"caption", {{"size", 44}}}}}};
    const TextTheme theme = buildTextTheme(kOnSurface, QStringLiteral("Roboto"), std::nullopt, typography);
    for (std::size_t i = 0; i < kTextRoleCount; ++i) {
        const auto role = TextRole(i);
        EXPECT_EQ(theme[role].color, kOnSurface) << textRoleName(role);
        EXPECT_EQ(theme[role].fontFamily, QStringLiteral("Roboto")) << textRoleName(role);
        const std::string style = themeStyleForRole(role);
        const double expected = style == "heading1"   ? 41
                                : style == "heading2" ? 42
                                : style == "body"     ? 43
                                : style == "caption"  ? 44
                                                      : TextTheme::standard({})[role].fontSize.value();
        EXPECT_DOUBLE_EQ(*theme[role].fontSize, expected) << textRoleName(role);
    }
}

TEST(TextTheme, FamiliesOutsideTheBundledOnesGoThroughTheLoader) {
    RecordingLoader loader;
    loader.known = {QStringLiteral("Cairo")};
    const Json typography = {{"styles", {{"heading1", {{"family", "Cairo"}}}, {"caption", {{"family", "Roboto"}}}}}};
    const TextTheme theme = buildTextTheme(kOnSurface, QStringLiteral("Tajawal"), std::nullopt, typography, &loader);
    EXPECT_TRUE(theme[TextRole::headlineLarge].boundToLoadedFont);
    EXPECT_EQ(theme[TextRole::headlineLarge].fontFamily, QStringLiteral("Cairo"));
    // Tajawal is unknown to the loader: the plain style naming it stays.
    EXPECT_FALSE(theme[TextRole::bodyMedium].boundToLoadedFont);
    EXPECT_EQ(theme[TextRole::bodyMedium].fontFamily, QStringLiteral("Tajawal"));
    EXPECT_EQ(theme[TextRole::bodySmall].fontFamily, QStringLiteral("Roboto"));
    EXPECT_TRUE(loader.asked.contains(u"Cairo"));
    EXPECT_TRUE(loader.asked.contains(u"Tajawal"));
    EXPECT_FALSE(loader.asked.contains(u"Roboto"));
}

TEST(TextStyleLerp, SizesAndColoursInterpolateTheRestSwitchAtTheMiddle) {
    TextStyle a;
    a.color = ThemeColor::fromArgb32(0xFF000000);
    a.fontSize = 10;
    a.fontWeight = 400;
    a.fontFamily = QStringLiteral("Roboto");
    TextStyle b;
    b.color = ThemeColor::fromArgb32(0xFFFFFFFF);
    b.fontSize = 20;
    b.fontWeight = 700;
    b.fontFamily = QStringLiteral("Cairo");
    const TextStyle early = TextStyle::lerp(a, b, 0.49);
    EXPECT_NEAR(*early.fontSize, 14.9, 1e-9);
    EXPECT_EQ(early.fontWeight, 400);
    EXPECT_EQ(early.fontFamily, QStringLiteral("Roboto"));
    const TextStyle middle = TextStyle::lerp(a, b, 0.5);
    EXPECT_EQ(middle.fontWeight, 700);
    EXPECT_EQ(middle.fontFamily, QStringLiteral("Cairo"));
    EXPECT_NEAR(middle.color->red, 0.5, 1e-9);
    EXPECT_EQ(TextStyle::lerp(a, b, 0.0), a);
    EXPECT_EQ(TextStyle::lerp(a, b, 1.0), b);
}

}  // namespace
}  // namespace nuvra::theme
