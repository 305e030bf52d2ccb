/*
 * Shows real windows, clicks the segment buttons through QTest and reads the outcome back from the
 * recorded taps, the buttons' checked state and fill, and their geometry. The first test runs its
 * checks in both layout directions. The second swaps the params of a control that is already shown
 * and measures it before the event loop runs again. The window's layout takes the control over, so
 * the tests delete nothing by hand.
 */
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/support/control_theme.h"

#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

TEST(SegmentedControl, ExclusiveSegmentsReportEveryTap) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget window;
        window.setLayoutDirection(direction);
        ControlTheme theme = ControlTheme::builtInLight();
        // With animations reduced, the fill is expected to be at its end value at once. Otherwise
        // a check right after a click could read a progress between 0.0 and 1.0.
        theme.reduceAnimations = true;
        setControlThemeOverride(&window, std::make_shared<const ControlTheme>(theme));
        auto* column = new QVBoxLayout(&window);
        std::vector<int> taps;
        auto* control = new NuvraSegmentedControl({.segments = {{.objectName = "seg_month", .text = "Month"},
                                                                {.objectName = "seg_week", .text = "Week"},
                                                                {.objectName = "seg_day", .icon = "today", .tooltip = "Day"}},
                                                   .selected = 1,
                                                   .onTapped = [&](int i) { taps.push_back(i); },
                                                   .height = 40});
        column->addWidget(control);
        window.resize(300, 80);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        ASSERT_EQ(control->segmentCount(), 3);
        auto* week = static_cast<NuvraSegmentButton*>(control->segment(1));
        auto* month = static_cast<NuvraSegmentButton*>(control->segment(0));
        EXPECT_TRUE(week->isChecked());
        EXPECT_EQ(week->fillProgress(), 1.0);
        EXPECT_EQ(month->fillProgress(), 0.0);
        EXPECT_EQ(control->height(), 40);
        EXPECT_EQ(control->segment(2)->toolTip(), QStringLiteral("Day"));

        // Week is already selected, yet its tap is reported, and so is the second tap on month: 1,
        // 0, 0.
        QTest::mouseClick(week, Qt::LeftButton);
        QTest::mouseClick(month, Qt::LeftButton);
        QTest::mouseClick(month, Qt::LeftButton);
        EXPECT_EQ(taps, (std::vector<int>{1, 0, 0}));
        // The callback just records the index, so it is the control that moves the checked state.
        EXPECT_TRUE(month->isChecked());
        EXPECT_FALSE(week->isChecked());
        EXPECT_EQ(month->fillProgress(), 1.0);
        EXPECT_EQ(week->fillProgress(), 0.0);
        EXPECT_EQ(month->x() < week->x(), direction == Qt::LeftToRight);
    }
}

TEST(SegmentedControl, NewSegmentsCountInTheSizeAtOnce) {
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* control = new NuvraSegmentedControl({.segments = {{.objectName = "seg_a", .icon = "today"}}, .selected = 0});
    row->addWidget(control);
    row->addStretch(1);
    window.resize(400, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int one = control->sizeHint().width();

    // Swapped while shown and measured before the event loop runs again.
    control->setParams({.segments = {{.objectName = "seg_a", .icon = "today"},
                                     {.objectName = "seg_b", .icon = "event"},
                                     {.objectName = "seg_c", .icon = "list"}},
                        .selected = 2});
    ASSERT_EQ(control->segmentCount(), 3);
    // A child added to a visible parent stays hidden until it is shown, and a layout leaves hidden
    // children out of its size.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(control->segment(i)->isVisible()) << i;
    EXPECT_GT(control->sizeHint().width(), 2 * one);
    // Runs the pending layout now instead of waiting for the event loop.
    window.layout()->activate();
    EXPECT_GE(control->width(), control->sizeHint().width());
}

}  // namespace
}  // namespace nuvra::design
