/*
 * Checks the token parsers with tables of JSON values, then the component lookups on a theme and
 * the colour helpers. Expected colours are written as AARRGGBB, the order `QColor::rgba` returns,
 * whichever order the token text uses.
 */
#include "platform/design_system/support/component_tokens.h"

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// Replaces the whole token set of the built-in theme, so a test sees only the components it lists.
ControlTheme themeWithTokens(const Json& tokens) {
    ControlTheme theme = ControlTheme::builtInLight();
    theme.componentTokens = tokens;
    return theme;
}

TEST(NumberToken, ReadsNumbersAndDecimalTexts) {
    struct Case {
        Json value;
        std::optional<double> expected;
    };
    // A boolean is not taken as 1, and "nan" is refused although it names a floating-point value,
    // because only finite decimals pass.
    const Case cases[] = {
        {Json(12), 12.0},
        {Json(2.5), 2.5},
        {Json(" 12 "), 12.0},
        {Json("7.25"), 7.25},
        {Json("twelve"), std::nullopt},
        {Json(""), std::nullopt},
        {Json(true), std::nullopt},
        {Json(nullptr), std::nullopt},
        {Json("nan"), std::nullopt},
        {Json::array({1}), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberToken(c.value), c.expected) << c.value.dump();
    }
}

TEST(ColorToken, EightDigitsAreAlphaLast) {
    // The last two digits are the alpha: 1F9B74 with 80 comes back as 0x801F9B74. The three-digit
    // form doubles each digit and is opaque.
    const auto color = colorToken(Json("1F9B7480"));
    ASSERT_TRUE(color);
    EXPECT_EQ(color->rgba(), 0x801F9B74u);
    EXPECT_FALSE(colorToken(Json("not-hex")));
    EXPECT_EQ(colorToken(Json("#abc"))->rgba(), 0xFFAABBCCu);
}

TEST(CardColorToken, ReadsAsTheCardDoes) {
    struct Case {
        Json value;
        std::optional<quint32> argb;
    };
    // Where alpha sits depends on the length: "801F9B74" has it first, while "abc8" has it last
    // and expands to 0x88AABBCC. The number 1.5 is refused because only integers are read as
    // digits.
    const Case cases[] = {
        {Json("1F9B74"), 0xFF1F9B74u},   {Json("#1F9B74"), 0xFF1F9B74u},    {Json(" # 1F9B74 "), 0xFF1F9B74u},
        {Json("801F9B74"), 0x801F9B74u},                                // alpha first
        {Json("abc"), 0xFFAABBCCu},                                     // short forms expand like the hex codec
        {Json("abc8"), 0x88AABBCCu},     {Json("12345"), 0x00012345u},  // other short texts keep the upper bytes 0
        {Json("1F9B7G"), std::nullopt},  {Json("123456789"), std::nullopt}, {Json("  "), std::nullopt},
        {Json("#"), std::nullopt},       {Json(nullptr), std::nullopt},     {Json(1.5), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto color = cardColorToken(c.value);
        // Stops on a mismatch, since the comparison below dereferences `argb` after testing only
        // `color`.
        ASSERT_EQ(color.has_value(), c.argb.has_value()) << c.value.dump();
        if (color) {
            EXPECT_EQ(color->rgba(), *c.argb) << c.value.dump();
        }
    }
}

TEST(ResolveToken, ParameterThenTokenThenRoleThenDefault) {
    struct Case {
        std::optional<double> parameter, token, role;
        double expected;
    };
    // The four sources hold different values, so each result shows which one was chosen.
    const Case cases[] = {
        {1, 2, 3, 1},
        {std::nullopt, 2, 3, 2},
        {std::nullopt, std::nullopt, 3, 3},
        {std::nullopt, std::nullopt, std::nullopt, 9},
        {1, std::nullopt, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resolveToken(c.parameter, c.token, c.role, 9.0), c.expected);
    }
}

TEST(ComponentTokens, UnreadableTokensAreAbsent) {
    // Each failing entry fails for its own reason: "high" is no decimal, "#zzz" is no hex, "card"
    // is not an object and "pagination" is not there. All must look the same to the caller.
    const ControlTheme theme = themeWithTokens(Json{
        {"button", {{"radius", " 12 "}, {"elevation", "high"}, {"border", "#zzz"}, {"background", "#123456"}}},
        {"card", "not an object"},
    });
    EXPECT_EQ(componentNumber(theme, "button", "radius"), 12.0);
    EXPECT_FALSE(componentNumber(theme, "button", "elevation"));
    EXPECT_FALSE(componentColor(theme, "button", "border"));
    // `rgb` reports alpha as FF whatever the colour holds, so this compares only red, green and
    // blue.
    EXPECT_EQ(componentColor(theme, "button", "background")->rgb(), 0xFF123456u);
    EXPECT_FALSE(componentColor(theme, "card", "background"));
    EXPECT_FALSE(componentNumber(theme, "pagination", "radius"));
    EXPECT_TRUE(theme.getComponentTokens("missing").empty());
}

TEST(ColourHelpers, CompositeIsOpaque) {
    // Blue with alpha 24 over white leaves red at 255 * (1 - 24/255) = 231, while blue is 255 in
    // both and stays so. The tolerance of 1 allows for rounding between floating-point and 8-bit
    // channels.
    const QColor over = composite(withAlpha(QColor(0, 0, 255), 24), QColor(255, 255, 255));
    EXPECT_EQ(over.alpha(), 255);
    EXPECT_NEAR(over.red(), 255 - 24, 1);
    EXPECT_EQ(over.blue(), 255);
    EXPECT_NEAR(withOpacity(QColor(0, 0, 0), 0.35).alphaF(), 0.35, 0.01);
}

}  // namespace
}  // namespace nuvra::design
