/*
 * Checks the Code 128 encoder stage by stage: symbol values, module widths, the pattern table, the
 * SVG text and the refusals. Expected numbers are written out or computed from the symbol
 * structure, so a change in one stage shows up in its own test.
 */
#include "platform/identifications/codecs/platform_code128.h"

#include "platform/identifications/codecs/identification_errors.h"

#include <gtest/gtest.h>

#include <numeric>

namespace nuvra::identifications {
namespace {

struct SymbolCase {
    QString data;
    std::vector<int> symbols;
};

// The check is (104 + sum of value * position) % 103. For "abc" that is 104 + 65 + 2 * 66 + 3 * 67
// = 502, and 502 % 103 = 90.
TEST(PlatformCode128, SymbolsAreStartBThenCharactersThenTheWeightedCheck) {
    const std::vector<SymbolCase> cases{
        {QStringLiteral("A"), {104, 33, 34}},
        {QStringLiteral("abc"), {104, 65, 66, 67, 90}},
        {QStringLiteral("SMP-001"), {104, 51, 45, 48, 13, 16, 16, 17, 15}},
        // Digits stay in set B: no set C compression.
        {QStringLiteral("0000"), {104, 16, 16, 16, 16, (104 + 16 * 10) % 103}},
        {QStringLiteral(" ~"), {104, 0, 94, (104 + 0 + 94 * 2) % 103}},
    };
    for (const auto& c : cases) EXPECT_EQ(PlatformCode128::symbols(c.data), c.symbols) << c.data.toStdString();
}

TEST(PlatformCode128, WidthsOfOneCharacterFollowTheStandardPatterns) {
    // Four patterns in a row: Start B 211214, "A" 111323, the check symbol 131123 and Stop
    // 2331112. Their modules add up to 3 * 11 + 13 = 46.
    const std::vector<int> expected{2, 1, 1, 2, 1, 4, 1, 1, 1, 3, 2, 3, 1, 3, 1, 1, 2, 3, 2, 3, 3, 1, 1, 1, 2};
    const auto widths = PlatformCode128::widths(QStringLiteral("A"));
    EXPECT_EQ(widths, expected);
    EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), 46);
}

TEST(PlatformCode128, WidthListLengthAndModulesGrowWithTheText) {
    for (const int n : {1, 2, 7, 40}) {
        const QString data(n, QLatin1Char('x'));
        const auto widths = PlatformCode128::widths(data);
        // Start B, n characters and the check symbol have six widths each, and Stop has seven. In
        // modules that is 11 * (n + 2) + 13, or 11 * n + 35.
        EXPECT_EQ(int(widths.size()), 6 * (n + 2) + 7) << n;
        EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), 11 * n + 35) << n;
    }
}

TEST(PlatformCode128, PatternTableRowsHaveElevenModulesAndStopThirteen) {
    EXPECT_EQ(PlatformCode128::pattern(0), "212222");
    EXPECT_EQ(PlatformCode128::pattern(1), "222122");
    EXPECT_EQ(PlatformCode128::pattern(103), "211412");
    EXPECT_EQ(PlatformCode128::pattern(104), "211214");
    EXPECT_EQ(PlatformCode128::pattern(105), "211232");
    EXPECT_EQ(PlatformCode128::pattern(106), "2331112");
    // Row 106 stays out of the loop because Stop has seven digits and 13 modules.
    for (int value = 0; value <= 105; ++value) {
        const auto row = PlatformCode128::pattern(value);
        int sum = 0;
        for (const char digit : row) sum += digit - '0';
        EXPECT_EQ(row.size(), 6u) << value;
        EXPECT_EQ(sum, 11) << value;
    }
}

TEST(PlatformCode128, SvgHasOnePathWithABarPiecePerBar) {
    const QString svg = PlatformCode128::toSvg(QStringLiteral("A"));
    EXPECT_TRUE(
        svg.startsWith(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 46 1\" "
                                      "preserveAspectRatio=\"none\" style=\"shape-rendering:crispEdges\">")))
        << svg.toStdString();
    // These are the three bars of Start B, 211214: widths 2, 1 and 1 at 0, 3 and 6, with the
    // spaces of 1 and 2 modules skipped.
    EXPECT_TRUE(svg.contains(QStringLiteral("<path d=\"M0 0h2v1h-2zM3 0h1v1h-1zM6 0h1v1h-1z")));
    EXPECT_TRUE(svg.endsWith(QStringLiteral("\" fill=\"#000\"/></svg>")));
    EXPECT_EQ(svg.count(QLatin1Char('M')), 13);  // 4 symbols x 3 bars + Stop's 4th bar
}

// The index is the zero-based position of the first refused character, as the error's offset()
// reports it.
struct RefusedCase {
    QString data;
    int index;
};

TEST(PlatformCode128, RefusesEmptyDataAndCharactersOutsidePrintableAscii) {
    try {
        PlatformCode128::symbols(QString());
        // FAIL() leaves the whole test, while ADD_FAILURE() in the loop below lets the remaining
        // cases run.
        FAIL() << "empty data was accepted";
    } catch (const IdentificationArgumentError& error) {
        EXPECT_EQ(error.name(), QStringLiteral("data"));
        EXPECT_EQ(error.message(), QStringLiteral("Barcode data must not be empty"));
    }
    // The last case, code 127, lies just past the highest accepted code, 126.
    const std::vector<RefusedCase> cases{
        {QStringLiteral("caf\u00e9"), 3}, {QStringLiteral("a\tb"), 1},    {QStringLiteral("\u0639\u064a\u0646\u0629"), 0},
        {QStringLiteral("ok\n"), 2},      {QStringLiteral("x\u007f"), 1},
    };
    for (const auto& c : cases) {
        try {
            // Calling widths() instead of symbols() also shows that the error passes through the
            // outer step unchanged.
            PlatformCode128::widths(c.data);
            ADD_FAILURE() << "accepted " << c.data.toStdString();
        } catch (const IdentificationFormatError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Code 128 subset B supports printable ASCII only"));
            EXPECT_EQ(error.offset(), c.index);
            EXPECT_EQ(error.source(), c.data);
        }
    }
}

}  // namespace
}  // namespace nuvra::identifications
