/*
 * Runs a table of texts through the text reader, then checks the colour channels, the JSON
 * overload and the error raised by parse. Expected values are written alpha first, while
 * eight-digit texts carry alpha last.
 */
#include "platform/theme/color/hex_color_codec.h"

#include <gtest/gtest.h>

namespace nuvra::theme {
namespace {

// An empty argb means the text must be refused.
struct ParseCase {
    const char* text;
    std::optional<quint32> argb;
};

class HexColorCodecTryParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(HexColorCodecTryParse, ReadsTheText) {
    const auto& c = GetParam();
    const auto color = HexColorCodec::tryParse(QString::fromUtf8(c.text));
    // Stops the case on a mismatch, so the colour is not read when there is none.
    ASSERT_EQ(color.has_value(), c.argb.has_value()) << c.text;
    if (c.argb) {
        EXPECT_EQ(color->argb32(), *c.argb) << c.text;
    }
}

// Short forms double each digit, so F80 gives FF8800 and F808 adds alpha 88. Lengths 5, 7 and 9
// are refused, and so are inner blanks, although blanks around the hash are allowed.
INSTANTIATE_TEST_SUITE_P(Table, HexColorCodecTryParse,
                         ::testing::Values(ParseCase{"#FFF", 0xFFFFFFFFu}, ParseCase{"fff", 0xFFFFFFFFu},
                                           ParseCase{"#F80", 0xFFFF8800u}, ParseCase{"#F808", 0x88FF8800u},
                                           ParseCase{"f808", 0x88FF8800u}, ParseCase{"#2156CB", 0xFF2156CBu},
                                           ParseCase{"2156cb", 0xFF2156CBu}, ParseCase{"  # 2156cb  ", 0xFF2156CBu},
                                           ParseCase{"##2156CB", 0xFF2156CBu}, ParseCase{"#2156CB80", 0x802156CBu},
                                           ParseCase{"2156cb80", 0x802156CBu}, ParseCase{"#12345", std::nullopt},
                                           ParseCase{"#GGG", std::nullopt}, ParseCase{"", std::nullopt},
                                           ParseCase{"   ", std::nullopt}, ParseCase{"#", std::nullopt},
                                           ParseCase{"#1234567", std::nullopt}, ParseCase{"#123456789", std::nullopt},
                                           ParseCase{"0x123", std::nullopt}, ParseCase{"12 34 56", std::nullopt}));

TEST(HexColorCodec, EightDigitsCarryAlphaLast) {
    const auto color = HexColorCodec::tryParse(QStringLiteral("#2156CB80"));
    ASSERT_TRUE(color);
    // Alpha 80 is 128 of 255, about 0.502, not exactly one half.
    EXPECT_NEAR(color->alpha, 128.0 / 255.0, 1e-12);
    EXPECT_NEAR(color->red, 0x21 / 255.0, 1e-12);
    EXPECT_NEAR(color->green, 0x56 / 255.0, 1e-12);
    EXPECT_NEAR(color->blue, 0xCB / 255.0, 1e-12);
}

TEST(HexColorCodec, ReadsJsonValuesByTheirTextForm) {
    // The decimal digits are read as hex text: 123 widens to 112233.
    EXPECT_EQ(HexColorCodec::tryParse(Json(123))->argb32(), 0xFF112233u);
    EXPECT_EQ(HexColorCodec::tryParse(Json("#000"))->argb32(), 0xFF000000u);
    EXPECT_FALSE(HexColorCodec::tryParse(Json()));
    EXPECT_FALSE(HexColorCodec::tryParse(Json(1.5)));
    EXPECT_FALSE(HexColorCodec::tryParse(Json(true)));
    // An array is refused even when its single element is a valid colour text.
    EXPECT_FALSE(HexColorCodec::tryParse(Json::array({"#FFF"})));
}

TEST(HexColorCodec, ParseRaisesAFormatErrorNamingTheText) {
    EXPECT_EQ(HexColorCodec::parse(QStringLiteral("#000000")).argb32(), 0xFF000000u);
    try {
        // The text has three characters, a valid length, but r is no hex digit.
        HexColorCodec::parse(QStringLiteral("red"));
        FAIL() << "expected a format error";
    } catch (const HexColorFormatError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Invalid hex color format: \"red\""));
    }
}

}  // namespace
}  // namespace nuvra::theme
