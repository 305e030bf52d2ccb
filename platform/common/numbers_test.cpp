/*
 * Pins down which texts the parsers accept and refuse and the exact text the formatters produce,
 * then joins the two by parsing formatted numbers back.
 */
#include "platform/common/numbers.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace nuvra;

TEST(NumbersTest, ParseFiniteDecimalAccepts) {
    struct Case {
        const char* text;
        double value;
    };
    // "1e-400" is too small for a double and reads as zero instead of being refused. The 30-digit
    // integer has more digits than a double holds and is rounded.
    const Case cases[] = {
        {"0", 0},       {"42", 42},
        {"-3.5", -3.5}, {"+2", 2},
        {"1.", 1},      {".5", 0.5},
        {"1e3", 1000},  {"1E-2", 0.01},
        {"2.5e+1", 25}, {" 7 ", 7},
        {"007", 7},     {"0.1", 0.1},
        {"1e-400", 0},  {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const auto& c : cases) {
        const auto parsed = parseFiniteDecimal(QString::fromLatin1(c.text));
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*parsed, c.value) << c.text;
    }
    // The table cannot show this, because -0.0 and 0.0 compare equal; the sign bit has to be read.
    EXPECT_TRUE(std::signbit(*parseFiniteDecimal(u"-0")));
}

TEST(NumbersTest, ParseFiniteDecimalRefuses) {
    // "1e400" and "-1e309" are well formed but overflow. The last entry is written in Arabic-Indic
    // digits, which are refused as non-ASCII; it is also why the texts are read as UTF-8.
    for (const char* text :
         {"",    " ",  "nan", "NaN", "inf", "-inf", "Infinity", "infinity", "0x10",  "0x1p3",  "1,5",   "1 000", "1.5abc",
          "abc", "1e", "1e+", "-",   "+",   ".",    "--1",      "+-1",      "1e400", "-1e309", "1.2.3", "e5",    "١٢"}) {
        EXPECT_FALSE(parseFiniteDecimal(QString::fromUtf8(text)).has_value()) << text;
    }
}

TEST(NumbersTest, ParseStrictInteger) {
    EXPECT_EQ(parseStrictInteger(u"42"), 42);
    EXPECT_EQ(parseStrictInteger(u"-7"), -7);
    EXPECT_EQ(parseStrictInteger(u"+7"), 7);
    EXPECT_EQ(parseStrictInteger(u" 9 "), 9);
    EXPECT_EQ(parseStrictInteger(u"9223372036854775807"), std::numeric_limits<qint64>::max());
    // "9223372036854775808" is one above the largest qint64, the neighbour of the accepted value
    // above.
    for (const char* text : {"", "1.0", "1e3", "9223372036854775808", "0x1", "+-1", "-", "12a", "1 2"}) {
        EXPECT_FALSE(parseStrictInteger(QString::fromLatin1(text)).has_value()) << text;
    }
}

TEST(NumbersTest, NumberToText) {
    struct Case {
        double value;
        const char* js;
        const char* withPoint;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Several rows sit on either side of a change of layout: 1e20 is written out while 1e21 takes
    // an exponent, and 0.000001 is written out while 1e-7 is not. 5e-324 and
    // 1.7976931348623157e308 are the smallest and largest positive doubles.
    const Case cases[] = {
        {1, "1", "1.0"},
        {1.5, "1.5", "1.5"},
        {-2, "-2", "-2.0"},
        {0, "0", "0.0"},
        {-0.0, "0", "-0.0"},
        {0.1, "0.1", "0.1"},
        {0.1 + 0.2, "0.30000000000000004", "0.30000000000000004"},
        {100, "100", "100.0"},
        {123456789, "123456789", "123456789.0"},
        {1e20, "100000000000000000000", "100000000000000000000.0"},
        {1e21, "1e+21", "1e+21"},
        {1.5e300, "1.5e+300", "1.5e+300"},
        {0.000001, "0.000001", "0.000001"},
        {1e-7, "1e-7", "1e-7"},
        {1.25e-7, "1.25e-7", "1.25e-7"},
        {5e-324, "5e-324", "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308", "1.7976931348623157e+308"},
        {nan, "NaN", "NaN"},
        {inf, "Infinity", "Infinity"},
        {-inf, "-Infinity", "-Infinity"},
    };
    for (const auto& c : cases) {
        // Comparing text rather than numbers lets the NaN row work, as NaN is unequal to itself.
        EXPECT_EQ(jsNumberToString(c.value), QString::fromLatin1(c.js)) << c.js;
        EXPECT_EQ(shortestNumberTextWithPoint(c.value), QString::fromLatin1(c.withPoint)) << c.withPoint;
    }
}

TEST(NumbersTest, TextReadsBackAsTheSameNumber) {
    // 9007199254740993 is 2^53 + 1, which no double can hold; the literal is already rounded, and
    // the round trip must return that rounded value.
    for (double value : {0.1, 2.0 / 3.0, 1e-5, 123.456, 9007199254740993.0, 4.35, 1e22}) {
        // Exact equality is intended: the shortest text must give back the same double, not a
        // close one.
        EXPECT_EQ(*parseFiniteDecimal(jsNumberToString(value)), value);
        EXPECT_EQ(*parseFiniteDecimal(shortestNumberTextWithPoint(value)), value);
    }
}
