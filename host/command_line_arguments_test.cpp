/*
 * Checks the argument conversion from three sides: a table of byte arguments, hand-built UTF-16
 * with broken surrogate pairs, and texts around the length limit. The table covers the whole path
 * from argv, while the other tests mostly call the wide conversion directly.
 */
#include "host/command_line_arguments.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using nuvra::host::argumentsFromArgv;
using nuvra::host::utf8FromLocalArgument;
using nuvra::host::utf8FromWide;

struct ArgvCase {
    const char* name;
    std::vector<const char*> argv;
    std::vector<std::string> expected;
};

class ArgumentsFromArgv : public ::testing::TestWithParam<ArgvCase> {};

TEST_P(ArgumentsFromArgv, DropsTheProgramNameAndKeepsEveryPlace) {
    const auto& c = GetParam();
    // The array has no closing null pointer, so the call relies on argc alone to stop.
    EXPECT_EQ(argumentsFromArgv(static_cast<int>(c.argv.size()), c.argv.data()), c.expected);
}

// The invalid inputs are a byte that never occurs in UTF-8, a three-byte sequence missing its last
// byte, a slash stretched to two bytes, the surrogate D800 written as three bytes, and 0x110000,
// one past the last code point. The \xff literal is split because the letters "abc" are hex digits
// and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(Table, ArgumentsFromArgv,
                         ::testing::Values(ArgvCase{"only_program", {"prog"}, {}},
                                           ArgvCase{"words", {"prog", "one", "two words"}, {"one", "two words"}},
                                           ArgvCase{"non_ascii", {"prog", "مرحبا", "naïve", "😀"}, {"مرحبا", "naïve", "😀"}},
                                           ArgvCase{"qt_options_are_arguments_too",
                                                    {"prog", "-platform", "xcb", "-reverse"},
                                                    {"-platform", "xcb", "-reverse"}},
                                           ArgvCase{"empty_argument", {"prog", "", "x"}, {"", "x"}},
                                           ArgvCase{"invalid_byte",
                                                    {"prog", "a",
                                                     "\xff"
                                                     "abc",
                                                     "b"},
                                                    {"a", "", "b"}},
                                           ArgvCase{"truncated_sequence", {"prog", "\xe2\x82"}, {""}},
                                           ArgvCase{"overlong_slash", {"prog", "\xc0\xaf"}, {""}},
                                           ArgvCase{"encoded_surrogate", {"prog", "\xed\xa0\x80", "ok"}, {"", "ok"}},
                                           ArgvCase{"beyond_unicode", {"prog", "\xf4\x90\x80\x80"}, {""}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8FromWide, EmptyAndUnpairedSurrogatesGiveEmptyText) {
    EXPECT_EQ(utf8FromWide(QStringView()), "");
    // The closing 0 ends the text: a QStringView made from an array stops at the first null unit.
    const char16_t lowAlone[] = {u'a', 0xDC00, u'b', 0};
    EXPECT_EQ(utf8FromWide(QStringView(lowAlone)), "");
    const char16_t highAlone[] = {u'a', 0xD83D, u'b', 0};
    EXPECT_EQ(utf8FromWide(QStringView(highAlone)), "");
    const char16_t highAtEnd[] = {u'a', 0xD83D, 0};
    EXPECT_EQ(utf8FromWide(QStringView(highAtEnd)), "");
    // One valid pair, two units long, becomes a single four-byte sequence.
    EXPECT_EQ(utf8FromWide(u"\U0001F600 smile"), "\xF0\x9F\x98\x80 smile");
}

TEST(Utf8FromWide, CutsLongArgumentsToTheirFirst32767Units) {
    const QString longText(40000, QLatin1Char('a'));
    EXPECT_EQ(utf8FromWide(longText), std::string(32767, 'a'));
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid during the call.
    EXPECT_EQ(utf8FromLocalArgument(longText.toUtf8().constData()), std::string(32767, 'a'));

    // 32,766 units, then a pair whose low half falls beyond the cut.
    QString split(32766, QLatin1Char('b'));
    split += QString::fromUtf8("\xF0\x9F\x98\x80");
    ASSERT_EQ(split.size(), 32768);
    // The cut keeps 32,766 letters and a lone high half, and that one unit empties the whole
    // result.
    EXPECT_EQ(utf8FromWide(split), "");

    // A pair that ends exactly at the cut survives whole.
    QString fits(32765, QLatin1Char('c'));
    fits += QString::fromUtf8("\xF0\x9F\x98\x80");
    // The pair fills units 32,766 and 32,767, so this letter is the first one dropped.
    fits += QLatin1Char('d');
    // Appended, not added to a temporary: GCC 12 warns falsely on the latter at -O2.
    std::string expected(32765, 'c');
    expected += "\xF0\x9F\x98\x80";
    EXPECT_EQ(utf8FromWide(fits), expected);
}

}  // namespace
