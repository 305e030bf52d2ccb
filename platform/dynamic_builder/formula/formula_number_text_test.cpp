/*
 * Checks number reading and writing with tables of cases that are run through one function and
 * compared with the expected result. The reading tables set accepted forms beside near misses that
 * must give nullopt. The formatting test also feeds finite results back into readDecimalText,
 * which ties the two directions together.
 */
#include "platform/dynamic_builder/formula/formula_number_text.h"

#include "platform/dynamic_builder/formula/formula_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nuvra::dynamic_builder {
namespace {

using test_numbers::inf;

// Cases such as 1e400 and 1e-400 lie outside the range of a double and must still give a value,
// infinity or zero, while "nan" and "inf" must fail because only the spellings NaN and Infinity
// count.
TEST(FormulaNumberText, ReadsDecimalTextsStrictly) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"12", 12},
        {"-12.5", -12.5},
        {"+3", 3},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"2.5E-2", 0.025},
        {"1e+2", 100},
        {"-Infinity", -inf},
        {"Infinity", inf},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0},
        {"0.000e999", 0},
        {"9"
         "e99999999999",
         inf},
        {"", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"12,5", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"0x10", std::nullopt},
        {"١٢", std::nullopt},
        {"--1", std::nullopt},
        {"1_000", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readDecimalText(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
    // NaN is unequal to itself, so a table row compared with EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(*readDecimalText(QStringLiteral("NaN"))));
    // -0.0 equals 0.0, so only the sign bit shows that the minus survived the underflow.
    EXPECT_TRUE(std::signbit(*readDecimalText(QStringLiteral("-1e-400"))));
}

TEST(FormulaNumberText, ReadsNumberTextsWithTheirKind) {
    struct Case {
        const char* text;
        std::optional<Json> expected;
        bool integer;
    };
    // 9223372036854775807 and the number after it stand on either side of the signed 64-bit limit,
    // where the kind changes from integer to real.
    const Case cases[] = {
        {"42", Json(42), true},
        {"-0x10", Json(-16), true},
        {"0XfF", Json(255), true},
        {"9223372036854775807", Json(INT64_MAX), true},
        {"9223372036854775808", Json(9223372036854775808.0), false},
        {"0x10000000000000000", Json(18446744073709551616.0), false},
        {"1.0", Json(1.0), false},
        {"0x", std::nullopt, false},
        {"0xG", std::nullopt, false},
        {"0x1.5", std::nullopt, false},
    };
    for (const auto& c : cases) {
        const auto value = readNumberText(QString::fromUtf8(c.text));
        EXPECT_EQ(value, c.expected) << c.text;
        if (value) {
            // JSON numbers compare equal across kinds, 1 with 1.0, so the comparison above would
            // not notice a wrong kind.
            EXPECT_EQ(value->is_number_integer(), c.integer) << c.text;
        }
    }
}

TEST(FormulaNumberText, FormatsShortestPlainDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {5.0, "5"},
        {-1.0, "-1"},
        {0.1, "0.1"},
        {2.5e-7, "0.00000025"},
        {1e21, "1000000000000000000000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "-0"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatPlainNumber(c.value), QString::fromLatin1(c.text)) << c.text;
        if (std::isfinite(c.value)) {
            // The shortest digits must still read back as the same double, which is why 0.1 + 0.2
            // needs all of 0.30000000000000004.
            EXPECT_EQ(readDecimalText(formatPlainNumber(c.value)), c.value) << c.text;
        }
    }
    // The text of the smallest subnormal has 324 fraction digits, so its properties are checked
    // instead of its spelling.
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(readDecimalText(formatPlainNumber(tiny)), tiny);
    EXPECT_FALSE(formatPlainNumber(tiny).contains(QLatin1Char('e')));
    EXPECT_EQ(formatPlainNumber(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NaN"));
}

TEST(FormulaNumberText, TextFormOfJsonValues) {
    // Qt compares a null and an empty QString as equal, so this asks only for empty text.
    EXPECT_EQ(jsonTextForm(Json()), QString());
    EXPECT_EQ(jsonTextForm(Json("وزن")), QStringLiteral("وزن"));
    EXPECT_EQ(jsonTextForm(Json(12)), QStringLiteral("12"));
    EXPECT_EQ(jsonTextForm(Json(12.5)), QStringLiteral("12.5"));
    EXPECT_EQ(jsonTextForm(Json(true)), QStringLiteral("true"));
}

}  // namespace
}  // namespace nuvra::dynamic_builder
