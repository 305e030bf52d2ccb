/*
 * Builds the toolbar as two kinds of page would, clicks its chips and compares the reported modes
 * with the clicks. Chips are reached by index, so the checks also pin their order within each
 * group. A last case covers a layout given without its callback.
 */
#include "modules/education/attendance/presentation/roster_view_toolbar.h"
#include "platform/design_system/components/chips/nuvra_chip.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

TEST(RosterViewToolbar, GroupsAndReports) {
    struct Case {
        const char* name;
        bool showStatusSort;
        bool withViews;
        int sortChips;
        int viewChips;
    };
    // The status chip makes the order group 4 instead of 3; the layout group has 3 chips or none.
    const Case cases[] = {{"live roster", true, true, 4, 3}, {"alerts page", false, false, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<RosterSortMode> sorts;
        QList<RosterViewMode> views;
        RosterViewToolbarInputs inputs;
        inputs.sortMode = RosterSortMode::highestAbsence;
        // The lists are declared before the toolbar and so outlive it, which keeps these captured
        // references valid.
        inputs.onSortChanged = [&](RosterSortMode m) { sorts << m; };
        inputs.showStatusSort = c.showStatusSort;
        if (c.withViews) {
            inputs.viewMode = RosterViewMode::table;
            inputs.onViewModeChanged = [&](RosterViewMode m) { views << m; };
        }
        RosterViewToolbar toolbar(inputs);
        ASSERT_EQ(toolbar.sortChips().size(), c.sortChips);
        ASSERT_EQ(toolbar.viewChips().size(), c.viewChips);
        // Index 2 is highest absence in both cases, because the optional status chip comes after
        // it.
        EXPECT_TRUE(toolbar.sortChips()[2]->isSelected());
        EXPECT_FALSE(toolbar.sortChips()[0]->isSelected());
        toolbar.sortChips()[2]->click();  // the selected chip still reports
        toolbar.sortChips()[0]->click();
        EXPECT_EQ(sorts, (QList<RosterSortMode>{RosterSortMode::highestAbsence, RosterSortMode::alphabetical}));
        if (c.withViews) {
            EXPECT_TRUE(toolbar.viewChips()[1]->isSelected());
            toolbar.viewChips()[2]->click();
            EXPECT_EQ(views, QList<RosterViewMode>{RosterViewMode::cards});
        }
    }
    // A layout without its report shows no layout group.
    RosterViewToolbarInputs half;
    half.viewMode = RosterViewMode::cards;
    EXPECT_TRUE(RosterViewToolbar(half).viewChips().isEmpty());
}

}  // namespace
}  // namespace nuvra::attendance
