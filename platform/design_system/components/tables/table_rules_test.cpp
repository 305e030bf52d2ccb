/*
 * Checks the pure rules behind the data table: how widths are shared out, how rows are ordered and
 * paged, how a drag becomes a width, and what starting a resize stores. Most tests run a table of
 * cases through one function and print the case on failure. The last one uses a real layout
 * controller over an in-memory preference store, so that it can also see whether anything was
 * written.
 */
#include "platform/common/preference_store.h"
#include "platform/design_system/components/tables/table_layout_controller.h"
#include "platform/design_system/components/tables/table_sort.h"
#include "platform/design_system/components/tables/table_widths.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

using Value = std::optional<NuvraSortValue>;

// Each case gives the columns, whether custom widths apply, the offered and minimum widths, and
// then the expected result. An offered width of 534.4 is used where round numbers help: less the
// 34.4 inset it leaves exactly 500 for the columns.
TEST(TableWidths, FillRuleAndFallbacks) {
    struct Case {
        const char* name;
        std::vector<TableWidthColumn> columns;
        bool custom;
        double offered, minTableWidth;
        std::vector<double> widths;
        double tableWidth;
    };
    // 2 * 16 + 2.4 = 34.4. In the first case a room of 1000 therefore leaves 965.6, and the last
    // column grows from 300 to 965.6 - 200 = 765.6.
    const double inset = tableInset(16);
    // The two floor cases need a second pass. With flex 1, 1, 3 over 500 the first column would
    // get 100, is pinned at 150, and the remaining 350 splits 1 to 3 into 87.5 and 262.5. With
    // floors of 300 and 250 the pinned columns take 550 of 500, so the last flex column gets 0 and
    // the table grows to 550 + 34.4 = 584.4.
    const Case cases[] = {
        {"custom widths on a wide area: the last column absorbs the rest",
         {{.stored = 200}, {.stored = 300}},
         true,
         1000,
         900,
         {200, 765.6},
         1000},
        {"custom widths wider than the area keep their sum and scroll",
         {{.stored = 200}, {.stored = 300}},
         true,
         400,
         300,
         {200, 300},
         534.4},
        {"the minimum width wins over a narrow area", {{.stored = 100}}, true, 500, 900, {900 - 34.4}, 900},
        {"missing widths fall back to 140 and 160 for actions",
         {{.stored = std::nullopt}, {.stored = 300}, {.fallback = kFallbackActionsWidth}},
         true,
         200,
         100,
         {140, 300, 160},
         634.4},
        {"declared widths: fixed keep their size, flex share the rest",
         {{.declared = NuvraColumnWidth::fixed(100)},
          {.declared = NuvraColumnWidth::flex(1)},
          {.declared = NuvraColumnWidth::flex(3)}},
         false,
         534.4,
         300,
         {100, 100, 300},
         534.4},
        {"a flex column under its floor is pinned there and the others share the rest",
         {{.declared = NuvraColumnWidth::flex(1), .floor = 150},
          {.declared = NuvraColumnWidth::flex(1)},
          {.declared = NuvraColumnWidth::flex(3)}},
         false,
         534.4,
         300,
         {150, 87.5, 262.5},
         534.4},
        {"floors wider than the room widen the table (it scrolls)",
         {{.declared = NuvraColumnWidth::fixed(100), .floor = 300},
          {.declared = NuvraColumnWidth::flex(1), .floor = 250},
          {.declared = NuvraColumnWidth::flex(1)}},
         false,
         534.4,
         300,
         {300, 250, 0},
         584.4},
        {"a stored width under the floor gives way to it",
         {{.stored = 80, .floor = 120}, {.stored = 300}},
         true,
         400,
         300,
         {120, 300},
         454.4},
    };
    for (const auto& c : cases) {
        const TableWidths w = resolveTableWidths(c.columns, c.custom, c.offered, c.minTableWidth, inset);
        // Stops the test on a size mismatch, since the loop below indexes both vectors by the same
        // i.
        ASSERT_EQ(w.columns.size(), c.widths.size()) << c.name;
        // Widths such as 34.4 have no exact binary form, so sums are compared with a tolerance.
        for (size_t i = 0; i < c.widths.size(); ++i) EXPECT_NEAR(w.columns[i], c.widths[i], 1e-9) << c.name;
        EXPECT_NEAR(w.tableWidth, c.tableWidth, 1e-9) << c.name;
    }
    EXPECT_NEAR(inset, 34.4, 1e-12);
}

// With one missing value the descending order must be the exact mirror of the ascending one: none,
// 1, 3 gives rows 1, 2, 0, and 3, 1, none gives rows 0, 2, 1.
TEST(TableSort, NullFirstComparatorInBothDirections) {
    struct Case {
        NuvraSortDirection direction;
        std::vector<int> expected;
    };
    // Values 3, none, 1 at rows 0, 1, 2.
    const std::vector<Value> values{NuvraSortValue{3.0}, std::nullopt, NuvraSortValue{1.0}};
    // The sort value reads the values vector by reference, so that vector has to outlive the
    // column.
    const std::vector<NuvraSortColumn> columns{{"n", true, [&](int row) { return values[row]; }}};
    const Case cases[] = {
        {NuvraSortDirection::ascending, {1, 2, 0}},
        {NuvraSortDirection::descending, {0, 2, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayedRowOrder(3, NuvraTableSort{"n", c.direction}, NuvraTableSortMode::client, columns), c.expected);
    }
    // Texts by character codes, not by a language's collation.
    EXPECT_LT(compareSortValues(NuvraSortValue{QStringLiteral("Z")}, NuvraSortValue{QStringLiteral("a")},
                                NuvraSortDirection::ascending),
              0);
    // Two missing values tie, which lets the stable sort leave such rows in their given order.
    EXPECT_EQ(compareSortValues(std::nullopt, std::nullopt, NuvraSortDirection::descending), 0);
}

// The values 5, 2, 9 sort to rows 1, 0, 2 ascending and 2, 0, 1 descending. Neither equals 0, 1,
// 2, so an expected 0, 1, 2 proves that no sorting took place.
TEST(TableSort, WhenTheGivenOrderIsKept) {
    const std::vector<int> values{5, 2, 9};
    auto byValue = [&](int row) -> Value { return NuvraSortValue{double(values[row])}; };
    struct Case {
        const char* name;
        std::optional<NuvraTableSort> sort;
        NuvraTableSortMode mode;
        std::vector<NuvraSortColumn> columns;
        std::vector<int> expected;
    };
    // The two "gone" cases show that the fallback looks at the first column alone: a sortable "v"
    // is used, while an unsortable "v" keeps the given order even though "w" could be sorted.
    const Case cases[] = {
        {"server mode", NuvraTableSort{"v"}, NuvraTableSortMode::server, {{"v", true, byValue}}, {0, 1, 2}},
        {"no sort", std::nullopt, NuvraTableSortMode::client, {{"v", true, byValue}}, {0, 1, 2}},
        {"sortable without a sort value", NuvraTableSort{"v"}, NuvraTableSortMode::client, {{"v", true, {}}}, {0, 1, 2}},
        {"not sortable", NuvraTableSort{"v"}, NuvraTableSortMode::client, {{"v", false, byValue}}, {0, 1, 2}},
        {"a sort naming no column sorts by the first",
         NuvraTableSort{"gone"},
         NuvraTableSortMode::client,
         {{"v", true, byValue}, {"w", true, {}}},
         {1, 0, 2}},
        {"a sort naming no column with an unsortable first column",
         NuvraTableSort{"gone"},
         NuvraTableSortMode::client,
         {{"v", false, byValue}, {"w", true, byValue}},
         {0, 1, 2}},
        {"descending by value",
         NuvraTableSort{"v", NuvraSortDirection::descending},
         NuvraTableSortMode::client,
         {{"v", true, byValue}},
         {2, 0, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayedRowOrder(3, c.sort, c.mode, c.columns), c.expected) << c.name;
    }
}

// Covers each step of the cycle on one column, and a tap on another column from both directions,
// which has to start at ascending whatever the old direction was.
TEST(TableSort, ThreeStepCycle) {
    using D = NuvraSortDirection;
    struct Case {
        std::optional<NuvraTableSort> current;
        const char* tapped;
        std::optional<NuvraTableSort> next;
    };
    const Case cases[] = {
        {std::nullopt, "a", NuvraTableSort{"a", D::ascending}},
        {NuvraTableSort{"a", D::ascending}, "a", NuvraTableSort{"a", D::descending}},
        {NuvraTableSort{"a", D::descending}, "a", std::nullopt},
        {NuvraTableSort{"a", D::descending}, "b", NuvraTableSort{"b", D::ascending}},
        {NuvraTableSort{"a", D::ascending}, "b", NuvraTableSort{"b", D::ascending}},
    };
    for (const auto& c : cases) EXPECT_EQ(nextSort(c.current, c.tapped), c.next) << c.tapped;
    EXPECT_EQ(toString(D::ascending), QStringLiteral("NuvraSortDirection.ascending"));
    EXPECT_EQ(toString(NuvraTableSortMode::server), QStringLiteral("NuvraTableSortMode.server"));
    // The column is the same on both sides, so only the direction can make these hashes differ.
    EXPECT_NE(qHash(NuvraTableSort{"a", D::ascending}), qHash(NuvraTableSort{"a", D::descending}));
}

// The exact multiple is the edge to watch: 100 items at 25 give 99 / 25 + 1 = 4 pages, while 101
// give 100 / 25 + 1 = 5. No items still count as one page.
TEST(TablePaging, PageCounts) {
    struct Case {
        int total, size, pages;
    };
    const Case cases[] = {{0, 25, 1}, {101, 25, 5}, {100, 25, 4}, {1, 10, 1}, {11, 10, 2}};
    for (const auto& c : cases) EXPECT_EQ(tablePageCount(c.total, c.size), c.pages) << c.total << "/" << c.size;
}

// Mirrored pointer moves must give the same width in both reading directions. The limits are
// reached too: 100 - 80 = 20 is raised to 56, and 1000 + 300 = 1300 is cut to 1200.
TEST(TableResize, DragStepsClampInBothDirections) {
    struct Case {
        Qt::LayoutDirection direction;
        double start;
        std::vector<double> moves;
        double width;
    };
    const Case cases[] = {
        {Qt::LeftToRight, 100, {30, 20}, 150}, {Qt::RightToLeft, 100, {-30, -20}, 150},   {Qt::LeftToRight, 100, {-80}, 56},
        {Qt::RightToLeft, 100, {80}, 56},      {Qt::LeftToRight, 1000, {150, 150}, 1200}, {Qt::RightToLeft, 1000, {-300}, 1200},
    };
    for (const auto& c : cases) {
        double delta = 0;
        // The steps are summed unclamped and only the total is clamped, so the result does not
        // depend on how a drag is cut into moves.
        for (double dx : c.moves) delta += resizeDragStep(dx, c.direction);
        EXPECT_EQ(clampColumnWidth(c.start + delta), c.width);
    }
}

TEST(TableResize, TheFirstResizeFreezesEveryShownColumn) {
    auto prefs = std::make_shared<MemoryPreferenceStore>();
    NuvraTableLayoutController controller("t", std::make_shared<SharedPrefsTableLayoutStore>(prefs));
    controller.setColumns({{"a", "A", true}, {"b", "B", true}, {"c", "C", true}});
    // Column "c" is left out on purpose, to show that a column without a measurement gets no
    // stored width.
    const QMap<QString, double> onScreen{{"a", 111}, {"b", 222}};  // c measures none
    auto measure = [&](const QString& id) -> std::optional<double> {
        const auto it = onScreen.find(id);
        return it == onScreen.end() ? std::nullopt : std::optional<double>(*it);
    };
    // The call returns the measured width of "b" and, as no custom widths exist yet, also stores
    // the widths of "a" and "b" in the controller.
    EXPECT_EQ(beginColumnResize(controller, "b", {"a", "b", "c"}, measure), 222);
    EXPECT_EQ(controller.state().widths, onScreen);
    // Right after the freeze the preferences must still hold no entry for this table.
    EXPECT_FALSE(prefs->contains(SharedPrefsTableLayoutStore::keyFor("t")));

    // Later resizes keep the stored widths; an unmeasured column starts from
    // its stored width, else 140.
    controller.setWidths({{"a", 300}});
    // "x" has neither a measurement nor a stored width, so the last fallback applies.
    EXPECT_EQ(beginColumnResize(controller, "x", {"a", "b", "c"}, [](const QString&) { return std::nullopt; }), 140);
    EXPECT_EQ(beginColumnResize(controller, "a", {"a"}, [](const QString&) { return std::nullopt; }), 300);
    // Starting a resize only reports the width to start from; the stored 300 stays as it was.
    EXPECT_EQ(controller.widthOf("a"), 300.0);
}

}  // namespace
}  // namespace nuvra::design
