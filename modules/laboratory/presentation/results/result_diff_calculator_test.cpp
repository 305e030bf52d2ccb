/*
 * Tests the value comparison on its own, then a full run over eight fields that covers the five
 * change types. The second test fills the maps through a small helper so that an absent entry and
 * a blank one can both be set up.
 */
#include "modules/laboratory/presentation/results/result_diff_calculator.h"

#include <gtest/gtest.h>

#include <vector>

namespace nuvra::lab {
namespace {

using T = ResultDiffChangeType;

TEST(ResultDiffCalculator, ValueEquality) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // Different spellings of one number are equal, such as 1e3 and 1000. Where a side is not a
    // decimal, the trimmed texts decide, with case: "nan" equals itself but not "NaN". Nor is a
    // comma read as a point, so "12,5" differs from "12.5".
    const std::vector<Case> cases = {
        {"12.50", "12.5", true},
        {"12.5", "12.5000001", true},
        {"12.5", "12.50001", false},
        {"1e3", "1000", true},
        {"abc", "ABC", false},
        {" abc ", "abc", true},
        {"", "  ", true},
        {"", "0", false},
        {"nan", "nan", true},
        {"nan", "NaN", false},
        {"inf", "1e999", false},
        {"12,5", "12.5", false},
        {"+7", "7.0", true},
        {"0x10", "16", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResultDiffCalculator::areValuesEqual(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.equal)
            << c.a << " / " << c.b;
    }
}

TEST(ResultDiffCalculator, ClassifiesEveryFieldInOrder) {
    LabFieldValues preliminary;
    LabFieldValues final;
    // Passing nullopt leaves the key out of that map, whereas a string of blanks creates an entry.
    const auto both = [&](const char* code, std::optional<const char*> p, std::optional<const char*> f) {
        if (p) preliminary.set(code, *p);
        if (f) final.set(code, *f);
    };
    both("same", " 7.0", "7");
    // typed and formula hold the same pair of values, so only the callback can tell them apart.
    both("typed", "7", "7.1");
    both("formula", "7", "7.1");
    both("cleared", "7", "  ");
    both("missing", "7", std::nullopt);
    both("new", std::nullopt, "3");
    both("blank", " ", std::nullopt);
    LabFieldValues labels;
    labels.set("typed", "Typed value");
    const QHash<QString, QString> units{{"typed", "MPa"}};
    // Starts with a field that exists only in the final map and ends with one that is in neither
    // map.
    const QStringList order{"new", "same", "typed", "formula", "cleared", "missing", "blank", "none"};
    const auto items = ResultDiffCalculator::compute(
        order, labels, units, final, [](const QString& code) { return code == QLatin1String("formula"); }, preliminary);
    const std::vector<T> expected = {T::finalOnly, T::unchanged, T::manuallyChanged, T::recalculated,
                                     T::cleared,   T::cleared,   T::unchanged,       T::unchanged};
    ASSERT_EQ(items.size(), expected.size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].fieldCode, order[qsizetype(i)]);
        EXPECT_EQ(items[i].changeType, expected[i]) << order[qsizetype(i)].toStdString();
    }
    // Index 2 is typed, which has a label and a unit; index 1 is same, which has neither and falls
    // back to its code.
    EXPECT_EQ(items[2].label, "Typed value");
    EXPECT_EQ(items[2].unit, std::optional<QString>("MPa"));
    EXPECT_EQ(items[1].label, "same");
    EXPECT_EQ(items[1].unit, std::nullopt);
    EXPECT_EQ(items[1].preliminaryValue, std::optional<QString>("7.0"));
    // The missing field is classed as cleared, but its final value stays nullopt and does not
    // become an empty string.
    EXPECT_EQ(items[5].finalValue, std::nullopt);
    EXPECT_EQ(items[7].preliminaryValue, std::nullopt);
}

}  // namespace
}  // namespace nuvra::lab
