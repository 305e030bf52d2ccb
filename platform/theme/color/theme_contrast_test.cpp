/*
 * Pins down contrast ratios, compositing, tone selection, the readable warning colour and the HSL
 * round trip. Expected ratios come from known colour pairs or from greys built to have a chosen
 * ratio against black. The warning tests check both that the result reads and that a slightly less
 * changed colour would not, so they notice a search that stops too early or goes too far.
 */
#include "platform/theme/color/theme_contrast.h"
#include "platform/theme/color/hex_color_codec.h"

#include <gtest/gtest.h>

namespace nuvra::theme {
namespace {

// The texts put alpha last (RRGGBBAA), while argb32 puts it in the top byte: "#FF000000" is fully
// transparent red here.
ThemeColor hex(const char* text) { return HexColorCodec::parse(QString::fromUtf8(text)); }

struct RatioCase {
    const char* a;
    const char* b;
    double ratio;
};

class ContrastRatioTable : public ::testing::TestWithParam<RatioCase> {};

TEST_P(ContrastRatioTable, MatchesKnownWcagPairsInEitherOrder) {
    const auto& c = GetParam();
    EXPECT_NEAR(contrastRatio(hex(c.a), hex(c.b)), c.ratio, 0.01) << c.a << " / " << c.b;
    // The swapped arguments must give the same ratio, because the lighter colour is put on top of
    // the fraction whichever side it comes from.
    EXPECT_DOUBLE_EQ(ThemeContrastEvaluator::contrastRatio(hex(c.b), hex(c.a)), contrastRatio(hex(c.a), hex(c.b)));
}

// #777777 and #767676 on white fall just below and just above 4.5, so a small error in the
// luminance curve would show up here.
INSTANTIATE_TEST_SUITE_P(Table, ContrastRatioTable,
                         ::testing::Values(RatioCase{"#000000", "#FFFFFF", 21.0}, RatioCase{"#2156CB", "#2156CB", 1.0},
                                           RatioCase{"#FFFFFF", "#777777", 4.48}, RatioCase{"#FFFFFF", "#2156CB", 6.45},
                                           RatioCase{"#FFFFFF", "#767676", 4.54}, RatioCase{"#000000", "#FF0000", 5.25},
                                           RatioCase{"#FFFFFF", "#0000FF", 8.59}));

TEST(ContrastRatio, IgnoresAlpha) { EXPECT_DOUBLE_EQ(contrastRatio(hex("#00000010"), hex("#FFFFFF")), 21.0); }

TEST(CompositeOver, OpaqueForegroundIsKept) {
    const ThemeColor fg = hex("#2156CB");
    EXPECT_EQ(ThemeContrastEvaluator::compositeOver(fg, hex("#000000")), fg);
}

// With alpha 0 the colour #123456 contributes nothing, so the result has to match painting on
// plain white.
TEST(CompositeOver, TransparentBackgroundIsFirstLaidOverWhite) {
    const ThemeColor fg = hex("#00000080");
    const ThemeColor onTransparent = ThemeContrastEvaluator::compositeOver(fg, hex("#12345600"));
    const ThemeColor onWhite = ThemeContrastEvaluator::compositeOver(fg, hex("#FFFFFF"));
    EXPECT_EQ(onTransparent, onWhite);
    EXPECT_DOUBLE_EQ(onWhite.alpha, 1.0);
    // Black at alpha 128/255 leaves 1 - 128/255 of the white, about 0.498.
    EXPECT_NEAR(onWhite.red, 1.0 - 128.0 / 255.0, 1e-12);
}

TEST(CompositeOver, ZeroAlphaForegroundGivesTheOpaqueBackground) {
    const ThemeColor result = ThemeContrastEvaluator::compositeOver(hex("#FF000000"), hex("#102030"));
    // The background shows through unchanged, and its alpha byte is FF because a composite is
    // opaque.
    EXPECT_EQ(result.argb32(), 0xFF102030u);
}

TEST(CompositeOver, MixesEachChannelByAlpha) {
    const ThemeColor result = ThemeContrastEvaluator::compositeOver(hex("#FFFFFF80"), hex("#000000"));
    EXPECT_NEAR(result.red, 128.0 / 255.0, 1e-12);
    EXPECT_NEAR(result.green, 128.0 / 255.0, 1e-12);
    EXPECT_DOUBLE_EQ(result.alpha, 1.0);
}

// Greys chosen by their ratio against black: 3.0, 7.0 and 5.0 (roughly).
class SelectOptimalTone : public ::testing::Test {
protected:
    // Inverts contrastRatio for a grey on black, whose luminance is 0. A ratio of 3.0 gives
    // luminance 0.1, which encodes to a channel of about 0.349.
    static ThemeColor greyWithRatioAgainstBlack(double ratio) {
        // (L + 0.05) / 0.05 = ratio, then invert the sRGB curve.
        const double luminance = ratio * 0.05 - 0.05;
        // The cut is the one used by linearChannel, carried over to the linear side, so both
        // directions switch between the straight and the curved part at the same point.
        const double c = luminance <= 0.03928 / 12.92 ? luminance * 12.92 : 1.055 * std::pow(luminance, 1.0 / 2.4) - 0.055;
        return {1.0, c, c, c};
    }
    const ThemeColor black = hex("#000000");
    const ThemeColor fallback = hex("#123456");
    const ThemeColor r3 = greyWithRatioAgainstBlack(3.0);
    const ThemeColor r7 = greyWithRatioAgainstBlack(7.0);
    const ThemeColor r5 = greyWithRatioAgainstBlack(5.0);
};

TEST_F(SelectOptimalTone, PicksByPassingRatioAndPreference) {
    // The expected winners are not in first place, so returning the first passing or first listed
    // candidate in every case would fail.
    const std::vector<ThemeColor> candidates{r3, r7, r5};
    EXPECT_EQ(ThemeContrastEvaluator::selectOptimalTone(candidates, black, fallback, false, 4.5), r7);
    EXPECT_EQ(ThemeContrastEvaluator::selectOptimalTone(candidates, black, fallback, true, 4.5), r5);
    // Nothing reaches 8.0, so the preference for the closest no longer applies and the highest
    // ratio is taken.
    EXPECT_EQ(ThemeContrastEvaluator::selectOptimalTone(candidates, black, fallback, true, 8.0), r7);
    EXPECT_EQ(ThemeContrastEvaluator::selectOptimalTone({}, black, fallback, true, 4.5), fallback);
}

TEST_F(SelectOptimalTone, TiesGoToTheEarlierCandidate) {
    // Equality of ThemeColor includes alpha, so the half-transparent copy ties on ratio yet can
    // still be told apart in the result.
    const ThemeColor r7Copy{0.5, r7.red, r7.green, r7.blue};  // same ratio, alpha is ignored
    EXPECT_EQ(ThemeContrastEvaluator::selectOptimalTone({r7, r7Copy}, black, fallback, false, 4.5), r7);
    EXPECT_EQ(ThemeContrastEvaluator::selectOptimalTone({r7Copy, r7}, black, fallback, false, 4.5), r7Copy);
    // Equally close to the target from both sides.
    const ThemeColor r4 = greyWithRatioAgainstBlack(4.0);
    const ThemeColor r6 = greyWithRatioAgainstBlack(6.0);
    EXPECT_EQ(ThemeContrastEvaluator::selectOptimalTone({r6, r4}, black, fallback, true, 5.0), r6);
    EXPECT_EQ(ThemeContrastEvaluator::selectOptimalTone({r3, r4}, black, fallback, true, 8.0), r4);
    EXPECT_EQ(ThemeContrastEvaluator::selectOptimalTone({r3, r3}, black, fallback, false, 8.0), r3);
}

// Covers the two early returns: a colour that already passes on both backgrounds, and an empty
// background list, where even a pale amber comes back as it was.
TEST(ReadableWarning, KeepsAReadableColourAndNoBackgrounds) {
    const ThemeColor warning = hex("#7A4A00");
    EXPECT_EQ(readableWarning(warning, {hex("#FFFFFF"), hex("#F7FAFF")}), warning);
    const ThemeColor amber = hex("#FFC107");
    EXPECT_EQ(readableWarning(amber, {}), amber);
}

TEST(ReadableWarning, DarkensAmberOnLightBackgrounds) {
    const ThemeColor amber = hex("#FFBF00");  // hue 45
    // Confirms that the input lies above the cutoff of 38 degrees; otherwise the change to hue 26
    // would not be exercised.
    ASSERT_NEAR(HslColor::fromColor(amber).hue, 45.0, 0.1);
    const std::vector<ThemeColor> backgrounds{hex("#FFFFFF"), hex("#F7FAFF")};
    const ThemeColor result = readableWarning(amber, backgrounds);
    const HslColor hsl = HslColor::fromColor(result);
    EXPECT_NEAR(hsl.hue, 26.0, 0.01);
    // The small slack absorbs rounding from converting to RGB and back.
    EXPECT_GE(hsl.saturation, 0.85 - 1e-9);
    for (const auto& background : backgrounds) EXPECT_GE(contrastRatio(result, background), 4.5);
    // The lightest that still reads: one more bisection step up would not.
    const ThemeColor lighter = HslColor{1.0, hsl.hue, hsl.saturation, hsl.lightness + 0.004}.toColor();
    // #F7FAFF is slightly darker than white, which makes it the harder background for dark text
    // and the one that limits the result.
    EXPECT_LT(contrastRatio(lighter, hex("#F7FAFF")), 4.5);
}

// The hue is about 24.9, below the cutoff, so only saturation and lightness may change.
TEST(ReadableWarning, KeepsAHueBelow38OnLightBackgrounds) {
    const ThemeColor orange = hex("#FF6A00");  // hue 25
    const HslColor before = HslColor::fromColor(orange);
    const HslColor after = HslColor::fromColor(readableWarning(orange, {hex("#FFFFFF")}));
    EXPECT_NEAR(after.hue, before.hue, 0.01);
}

TEST(ReadableWarning, LightensOnDarkBackgroundsKeepingHueSaturationAndAlpha) {
    const ThemeColor warning = hex("#8A5A00CC");
    const std::vector<ThemeColor> backgrounds{hex("#0C1526"), hex("#1E293B")};
    const ThemeColor result = readableWarning(warning, backgrounds);
    const HslColor before = HslColor::fromColor(warning);
    const HslColor after = HslColor::fromColor(result);
    EXPECT_GT(after.lightness, before.lightness);
    EXPECT_NEAR(after.hue, before.hue, 0.01);
    EXPECT_NEAR(after.saturation, before.saturation, 1e-6);
    // Lightening carries alpha along, unlike darkening, which returns an opaque colour.
    EXPECT_DOUBLE_EQ(result.alpha, warning.alpha);
    for (const auto& background : backgrounds) EXPECT_GE(contrastRatio(result, background), 4.5);
    // Stepping: one step less would not read.
    const ThemeColor previous = HslColor{before.alpha, before.hue, before.saturation, after.lightness - 0.02}.toColor();
    EXPECT_LT(contrastRatio(previous, hex("#1E293B")), 4.5);
}

TEST(ReadableWarning, StopsNearWhiteWhenNothingReads) {
    // No colour reads on both: black asks for a luminance of at least 0.175, while #D0D0D0, at
    // about 0.63, asks for about 0.10 or less. Their mean of about 0.32 selects the lightening
    // path.
    const std::vector<ThemeColor> backgrounds{hex("#000000"), hex("#D0D0D0")};  // mean luminance below 0.4
    const ThemeColor result = readableWarning(hex("#804000"), backgrounds);
    EXPECT_GE(HslColor::fromColor(result).lightness, 0.95);
    // Steps are 0.02 and stop once 0.95 is reached, so the last one lands below 0.97.
    EXPECT_LT(HslColor::fromColor(result).lightness, 0.97);
}

TEST(HslColor, RoundTripsThroughRgb) {
    for (const char* text : {"#2156CB", "#FFBF00", "#1F9B74", "#777777", "#000000", "#FFFFFF", "#C0392B"}) {
        const ThemeColor color = hex(text);
        // Compared as packed bytes, because the real-number components may differ in their last
        // digits after the round trip.
        EXPECT_EQ(HslColor::fromColor(color).toColor().argb32(), color.argb32()) << text;
    }
    EXPECT_DOUBLE_EQ(HslColor::fromColor(hex("#777777")).hue, 0.0);
}

}  // namespace
}  // namespace nuvra::theme
