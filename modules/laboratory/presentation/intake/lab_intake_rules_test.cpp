/*
 * Checks the shared intake rules on plain values, without building a widget. Tables of inputs and
 * expected results cover the width bands and item names, while single expectations cover counts,
 * differences and option codes. Translated parts are fetched through intakeText, so the tests hold
 * whatever the translations say.
 */
#include "modules/laboratory/presentation/intake/lab_intake_rules.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

// Guards the widths at which the intake views change arrangement.
TEST(LabIntakeRulesTest, WidthBands) {
    struct Row {
        int width;
        bool reviewBeside, footerRow, attributeRows, selectAllBeside;
        int tiles;
    };
    // The widths come in pairs on both sides of a threshold, such as 449 and 450, so a change from
    // >= to > would fail here. Width 450 switches the footer and the tiles together.
    const std::vector<Row> rows{
        {319, false, false, false, false, 1}, {320, false, false, false, false, 2}, {419, false, false, false, false, 2},
        {420, false, false, false, true, 2},  {449, false, false, false, true, 2},  {450, false, true, false, true, 4},
        {539, false, true, false, true, 4},   {540, false, true, true, true, 4},    {899, false, true, true, true, 4},
        {900, true, true, true, true, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.width);
        EXPECT_EQ(intakeReviewBeside(row.width), row.reviewBeside);
        EXPECT_EQ(intakeFooterInRow(row.width), row.footerRow);
        EXPECT_EQ(intakeAttributesInRows(row.width), row.attributeRows);
        EXPECT_EQ(intakeSelectAllBeside(row.width), row.selectAllBeside);
        EXPECT_EQ(intakeTilesPerRow(row.width), row.tiles);
    }
    EXPECT_EQ(intakeTileWidth(400, 8), 195);  // (400 - 8) / 2 - 1
    // Below 320 a single tile takes the full width and the gap plays no part.
    EXPECT_EQ(intakeTileWidth(300, 8), 300);
    // Four tiles have three gaps: (500 - 24) / 4 = 119.
    EXPECT_EQ(intakeTileWidth(500, 8), 119);
}

// Covers both signs and the equal case, in which the difference part has to vanish completely.
TEST(LabIntakeRulesTest, CountTextAndDifferences) {
    EXPECT_EQ(intakeCountFromText(" 12 "), 12);
    // Zero is a valid number but not a valid count, so it is refused like empty text.
    EXPECT_FALSE(intakeCountFromText("0"));
    EXPECT_FALSE(intakeCountFromText(""));
    EXPECT_FALSE(intakeCountFromText("-3"));

    const QString expected = intakeText("lbl_expected_count");
    const QString diff = intakeText("lbl_count_diff");
    EXPECT_EQ(intakeExpectationHint(5, 3), expected + ": 3  •  " + diff + ": +2");
    EXPECT_EQ(intakeExpectationHint(2, 3), expected + ": 3  •  " + diff + ": -1");
    EXPECT_EQ(intakeExpectationHint(3, 3), expected + ": 3");
    EXPECT_EQ(intakeReviewExpectedValue(5, 3), "3  (+2)");
    EXPECT_EQ(intakeReviewExpectedValue(2, 3), "3  (-1)");
    EXPECT_EQ(intakeReviewExpectedValue(3, 3), "3");
    EXPECT_EQ(intakeAllocationHint(3, 2), "3 × 2 = 6 " + intakeText("lbl_allocation_links"));
}

// Builds an item from the three fields that the naming rules read; the rest stay at their
// defaults.
LabRequestItemDTO item(std::optional<QString> ar, std::optional<QString> en, std::optional<QString> code) {
    LabRequestItemDTO row;
    row.testNameAr = std::move(ar);
    row.testNameEn = std::move(en);
    row.laboratoryTestCode = std::move(code);
    return row;
}

// Runs each item through both naming functions, since they share the language fallback but differ
// in how they use the code.
TEST(LabIntakeRulesTest, AllocationLabelsAndReviewNames) {
    struct Row {
        const char* name;
        LabRequestItemDTO item;
        bool arabic;
        QString label;
        QString chip;
    };
    // In the third row the English name is two blanks, which has to count as missing so that the
    // Arabic name is used.
    const std::vector<Row> rows{
        {"code and english", item(QStringLiteral("كثافة"), QStringLiteral("Density"), QStringLiteral("D1")), false,
         "D1 • Density", "Density"},
        {"code and arabic", item(QStringLiteral("كثافة"), QStringLiteral("Density"), QStringLiteral("D1")), true,
         QStringLiteral("D1 • كثافة"), QStringLiteral("كثافة")},
        {"blank english falls back", item(QStringLiteral("كثافة"), QStringLiteral("  "), std::nullopt), false,
         QStringLiteral("كثافة"), QStringLiteral("كثافة")},
        {"code alone", item(std::nullopt, std::nullopt, QStringLiteral("D1")), false, "D1", "D1"},
        {"nothing at all", item(std::nullopt, std::nullopt, std::nullopt), false, intakeText("lbl_test_generic") + " #3",
         QStringLiteral("—")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Position 3 shows up in the last row alone, where the item has neither a name nor a code.
        EXPECT_EQ(intakeAllocationLabel(row.item, 3, row.arabic), row.label);
        EXPECT_EQ(intakeSelectedItemName(row.item, row.arabic ? "ar" : "en"), row.chip);
    }
}

TEST(LabIntakeRulesTest, OptionCodesFromTypedText) {
    EXPECT_EQ(intakeOptionCode("  fine sand "), "FINE_SAND");
    // A tab mixed with spaces counts as one run of blanks and gives a single underscore.
    EXPECT_EQ(intakeOptionCode("wet\t  clay  mix"), "WET_CLAY_MIX");
    EXPECT_EQ(intakeOptionCode("cube"), "CUBE");
}

}  // namespace
}  // namespace nuvra::lab
