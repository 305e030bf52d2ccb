/*
 * Checks the bar charts' geometry, label rules and repaint decisions without painting. The
 * geometry tests use hand-written plots given as left, top, width and height, so each expected
 * number can be worked out on paper. The repaint test copies one input, changes a single part and
 * compares the painters made from both.
 */
#include "platform/design_system/components/charts/bar_chart_geometry.h"
#include "platform/design_system/components/charts/bar_chart_painters.h"
#include "platform/design_system/components/charts/chart_canvas_text.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

TEST(GroupedBarGeometry, GroupsGapsAndBars) {
    struct Case {
        double plotWidth;
        int groups;
        int series;
        GroupedBarGeometry expected;
    };
    // In the first row 0.08 * 80 = 6.4 is capped to a gap of 3, and a single series has no gap to
    // give up, so its bar is 80 wide. In the last row (8 - 9 * 0.64) / 10 = 0.224 is raised to 2.
    const Case cases[] = {
        {700, 7, 1, {100, 20, 80, 3, 80}},
        {300, 10, 3, {30, 6, 24, 1.92, 6.72}},
        // Ten series on a narrow plot keep bars 2 wide.
        {100, 10, 10, {10, 2, 8, 0.64, 2}},
    };
    for (const auto& c : cases) {
        const GroupedBarGeometry g = groupedBarGeometry(c.plotWidth, c.groups, c.series);
        EXPECT_DOUBLE_EQ(g.groupWidth, c.expected.groupWidth) << c.plotWidth;
        EXPECT_DOUBLE_EQ(g.outerGap, c.expected.outerGap) << c.plotWidth;
        EXPECT_DOUBLE_EQ(g.innerWidth, c.expected.innerWidth) << c.plotWidth;
        // A small tolerance, because these two come from products such as 0.08 * 24 that have no
        // exact binary value.
        EXPECT_NEAR(g.barGap, c.expected.barGap, 1e-12) << c.plotWidth;
        EXPECT_NEAR(g.barWidth, c.expected.barWidth, 1e-12) << c.plotWidth;
    }
    // The bars of such a group spill past it.
    const ChartPlot plot{42, 10, 100, 100};
    const GroupedBarGeometry narrow = groupedBarGeometry(100, 10, 10);
    // The tenth bar starts at 43 + 9 * 2.64 = 66.76 and ends at 68.76, while the next group
    // already begins at 53.
    EXPECT_GT(narrow.bar(0, 9, 1, 4, plot).right(), narrow.groupLeft(1, plot));
}

TEST(GroupedBarGeometry, BarPlacement) {
    const ChartPlot plot{42, 22, 700, 200};
    const GroupedBarGeometry g = groupedBarGeometry(700, 7, 2);  // bar width (80 - 3) / 2
    EXPECT_DOUBLE_EQ(g.groupLeft(0, plot), 52);
    // 42 + 2 * 100 plus half the outer gap of 20; the centre is then half the inner width, 40,
    // further on.
    EXPECT_DOUBLE_EQ(g.groupLeft(2, plot), 252);
    EXPECT_DOUBLE_EQ(g.groupCentre(2, plot), 292);
    const QRectF second = g.bar(2, 1, 5, 10, plot);
    EXPECT_DOUBLE_EQ(second.left(), 252 + 38.5 + 3);
    EXPECT_DOUBLE_EQ(second.width(), 38.5);
    // 5 of 10 on a plot 200 high.
    EXPECT_DOUBLE_EQ(second.height(), 100);
    EXPECT_DOUBLE_EQ(second.bottom(), plot.bottom());
    EXPECT_DOUBLE_EQ(g.bar(0, 0, 0, 10, plot).height(), 0);
    // A negative value is drawn as zero, so it gives a flat bar and not one below the axis.
    EXPECT_DOUBLE_EQ(g.bar(0, 0, -4, 10, plot).height(), 0);
}

TEST(GroupedBarGeometry, LabelledGroups) {
    struct Case {
        int groups;
        QList<int> labelled;
    };
    // Up to 8 groups all are labelled. 9 gives a step of 2 and ends on the last group by itself;
    // 12 gives a step of 3 and adds 11; 30 gives a step of 7, so 28 and the last one, 29, stand
    // side by side.
    const Case cases[] = {
        {1, {0}}, {8, {0, 1, 2, 3, 4, 5, 6, 7}}, {9, {0, 2, 4, 6, 8}}, {12, {0, 3, 6, 9, 11}}, {30, {0, 7, 14, 21, 28, 29}},
    };
    for (const auto& c : cases) EXPECT_EQ(groupedLabelIndices(c.groups), c.labelled) << c.groups;
}

TEST(GroupedBarGeometry, ValueLabelRule) {
    struct Case {
        double barWidth;
        double value;
        double height;
        bool shown;
    };
    // The rows sit on the limits: a width of 12 is enough but 11.9 is not, while a height of 14 is
    // not enough. The row with -1 has room for the text and fails on its value alone.
    const Case cases[] = {
        {80, 5, 15, true},     {80, 5, 14, false}, {11.9, 5, 40, false}, {12, 5, 40, true},
        {6.72, 9, 100, false}, {80, 0, 0, false},  {80, -1, 20, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(groupedBarShowsValue(c.barWidth, c.value, c.height), c.shown) << c.barWidth << "/" << c.height;
    }
}

TEST(BarChartGeometry, SlotsBarsAndElidedLabels) {
    const ChartPlot plot{42, 16, 400, 196};
    EXPECT_DOUBLE_EQ(barChartSlotWidth(8, plot), 50);
    const QRectF third = barChartBar(2, 8, 2, 4, plot);
    // Two slots of 50 past the plot's left edge, then 0.18 * 50 = 9 into the third.
    EXPECT_DOUBLE_EQ(third.left(), 42 + 100 + 9);
    EXPECT_DOUBLE_EQ(third.width(), 32);
    // 2 of 4 on a plot 196 high.
    EXPECT_DOUBLE_EQ(third.height(), 98);
    EXPECT_DOUBLE_EQ(third.bottom(), plot.bottom());
    EXPECT_DOUBLE_EQ(barChartBar(0, 8, 0, 4, plot).height(), 0);

    const QFont font = chartCanvasFont({}, 10, 500);
    struct Case {
        QString label;
        bool cut;
    };
    const Case cases[] = {{"Slump", false}, {"Compressive strength of cylinders", true}};
    for (const auto& c : cases) {
        // Cutting and measuring use the same font, so the width check holds whatever font the
        // machine supplies.
        const QString shown = barCategoryLabel(c.label, font, 50);
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(shown), 50) << c.label.toStdString();
        EXPECT_EQ(shown != c.label, c.cut) << c.label.toStdString();
        if (c.cut) {
            // 0x2026 is the single ellipsis character, not three dots.
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        }
    }
}

TEST(BarChartPainters, RepaintRules) {
    const auto data = makeChartList<NuvraBarDatum>({{"a", 3, Qt::red}});
    const BarChartPaintInput bars{data, "u", "t", {Qt::gray, Qt::darkGray, Qt::white}, {}, std::nullopt};
    const BarChartPainter previousBars(bars);
    BarChartPaintInput same = bars;
    EXPECT_FALSE(BarChartPainter(same).shouldRepaint(previousBars));
    // Equal contents in a new list: only the address differs, and that alone must cause a repaint.
    same.data = makeChartList<NuvraBarDatum>({{"a", 3, Qt::red}});
    EXPECT_TRUE(BarChartPainter(same).shouldRepaint(previousBars));
    BarChartPaintInput pointer = bars;
    pointer.pointer = QPointF(10, 10);
    EXPECT_TRUE(BarChartPainter(pointer).shouldRepaint(previousBars));
    BarChartPaintInput colour = bars;
    // One changed colour is enough, even with the same data.
    colour.colors.cardBackground = Qt::black;
    EXPECT_TRUE(BarChartPainter(colour).shouldRepaint(previousBars));

    const auto series = makeChartList<NuvraChartSeries>({{"a", {1}, Qt::red}});
    const GroupedBarChartPaintInput grouped{series, nullptr, nullptr, {}, {}, {}, {}, std::nullopt};
    const GroupedBarChartPainter previousGroups(grouped);
    EXPECT_FALSE(GroupedBarChartPainter(grouped).shouldRepaint(previousGroups));
    GroupedBarChartPaintInput labels = grouped;
    // Goes from no label list to one with a single label.
    labels.xLabels = makeChartLabels({"x"});
    EXPECT_TRUE(GroupedBarChartPainter(labels).shouldRepaint(previousGroups));
    // A painter of the other chart type must cause a repaint, though nothing in the grouped input
    // has changed.
    EXPECT_TRUE(GroupedBarChartPainter(grouped).shouldRepaint(previousBars));
}

}  // namespace
}  // namespace nuvra::design
