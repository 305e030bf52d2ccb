/*
 * Checks the pure arithmetic of the charts with tables of inputs and expected numbers, without
 * showing a widget. The first tests cover the scale: axis top, number text and data maximum. The
 * later ones cover the frame: margins, plot rectangle, gridlines, hit area and label positions.
 * One case joins the two by building a whole axis frame from all-zero data.
 */
#include "platform/design_system/components/charts/chart_scale.h"
#include "platform/design_system/components/charts/axis_frame_painter.h"
#include "platform/design_system/components/charts/chart_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nuvra::design {
namespace {

TEST(ChartScale, AxisTopForTheDataMaximum) {
    struct Case {
        double maximum;
        double top;
    };
    // The rows sit on both sides of each step. 10 stays 10 while 10.5 has a fraction of 1.05 and
    // goes to 20, and 1000 stays while 1001 goes to 2000. Zero, negative and non-finite maxima
    // fall back to 4.
    const Case cases[] = {
        {1, 4},
        {4, 4},
        {4.01, 5},
        {7, 10},
        {10, 10},
        {10.5, 20},
        {21, 25},
        {26, 50},
        {51, 100},
        {101, 200},
        {201, 250},
        {251, 500},
        {501, 1000},
        {1000, 1000},
        {1001, 2000},
        {2400, 2500},
        {12345, 20000},
        {0, 4},
        {-7, 4},
        {std::nan(""), 4},
        {std::numeric_limits<double>::infinity(), 4},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(calculateNiceMax(c.maximum), c.top) << c.maximum;
}

TEST(ChartScale, NumberFormat) {
    struct Case {
        double value;
        const char* text;
    };
    // 2.46 is rounded to one decimal, and negative zero must lose its sign.
    const Case cases[] = {{7, "7"},    {250, "250"}, {2.5, "2.5"},  {12.5, "12.5"},  {0, "0"},
                          {-0.0, "0"}, {7.5, "7.5"}, {2.46, "2.5"}, {20000, "20000"}};
    for (const auto& c : cases) EXPECT_EQ(chartNumberText(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(ChartScale, DrawnValuesAndDataMaximum) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        double drawn;
    };
    const Case cases[] = {{3.5, 3.5}, {0, 0}, {-2, 0}, {nan, 0}, {inf, 0}, {-inf, 0}};
    for (const auto& c : cases) EXPECT_EQ(drawnChartValue(c.value), c.drawn) << c.value;

    // The list type is spelled out because a bare pair of braces would fit both overloads.
    EXPECT_EQ(chartDataMaximum(QList<NuvraChartSeries>{}), 1);
    EXPECT_EQ(chartDataMaximum(QList<NuvraChartSeries>{{"a", {0, 0, 0}, Qt::red}}), 1);
    // NaN counts as 0 and 0.5 lies below the floor of 1, so 1 remains. The second series shows
    // that an empty value list is accepted.
    EXPECT_EQ(chartDataMaximum(QList<NuvraChartSeries>{{"a", {0.5, nan}, Qt::red}, {"b", {}, Qt::red}}), 1);
    EXPECT_EQ(chartDataMaximum(QList<NuvraChartSeries>{{"a", {3, 9}, Qt::red}, {"b", {12, -40}, Qt::blue}}), 12);
    // Infinity is drawn as 0, so it does not win and the largest finite value, 5, does.
    EXPECT_EQ(chartDataMaximum(QList<NuvraBarDatum>{{"x", 5, Qt::red}, {"y", inf, Qt::red}, {"z", 2, Qt::red}}), 5);
    EXPECT_EQ(chartDataMaximum(QList<NuvraBarDatum>{}), 1);
}

TEST(ChartFrame, MarginsForEveryCombination) {
    struct Case {
        AxisChartKind kind;
        bool unit;
        bool labels;
        bool title;
        double top;
        double bottom;
    };
    const auto line = AxisChartKind::line;
    const auto bar = AxisChartKind::bar;
    // For the line chart the unit text raises the top margin from 10 to 22, and the bottom grows
    // with what stands below the plot: 8 for nothing, 24 for a title, 28 for labels, 44 for both.
    const Case cases[] = {
        {line, false, false, false, 10, 8},
        {line, false, true, false, 10, 28},
        {line, false, false, true, 10, 24},
        {line, false, true, true, 10, 44},
        {line, true, false, false, 22, 8},
        {line, true, true, false, 22, 28},
        {line, true, false, true, 22, 24},
        {line, true, true, true, 22, 44},
        // The bar chart always draws its category labels.
        {bar, false, true, false, 16, 28},
        {bar, false, false, false, 16, 28},
        {bar, false, true, true, 16, 44},
        {bar, true, true, false, 24, 28},
        {bar, true, false, true, 24, 44},
        {bar, true, true, true, 24, 44},
    };
    for (const auto& c : cases) {
        const ChartMargins m = axisChartMargins(c.kind, c.unit, c.labels, c.title);
        EXPECT_EQ(m.top, c.top) << int(c.kind) << c.unit << c.labels << c.title;
        EXPECT_EQ(m.bottom, c.bottom) << int(c.kind) << c.unit << c.labels << c.title;
    }
}

TEST(ChartFrame, PlotRectangleKeepsTenByTen) {
    struct Case {
        double width;
        double height;
        ChartMargins margins;
        double plotWidth;
        double plotHeight;
    };
    // The axis takes 42 and the right margin 16, so 758 leaves 700, and 240 - 22 - 44 leaves 174.
    // A width of 68 leaves exactly 10, while a width of 40 or a height of 30 would go negative and
    // is held at 10.
    const Case cases[] = {
        {758, 240, {22, 44}, 700, 174},
        {68, 240, {10, 8}, 10, 222},
        {40, 240, {10, 8}, 10, 222},
        {400, 30, {22, 44}, 342, 10},
    };
    for (const auto& c : cases) {
        const ChartPlot plot = axisChartPlot(c.width, c.height, c.margins);
        EXPECT_EQ(plot.left, 42);
        EXPECT_EQ(plot.top, c.margins.top);
        EXPECT_EQ(plot.width, c.plotWidth) << c.width;
        EXPECT_EQ(plot.height, c.plotHeight) << c.height;
        EXPECT_EQ(plot.bottom(), c.margins.top + c.plotHeight);
    }
}

TEST(ChartFrame, GridlinesAndTheirLabels) {
    const ChartPlot plot{42, 10, 300, 200};
    struct Case {
        double top;
        QStringList labels;
    };
    // An axis top of 10 gives fractional quarters, so whole and one-decimal labels appear on the
    // same axis.
    const Case cases[] = {
        {10, {"10", "7.5", "5", "2.5", "0"}}, {4, {"4", "3", "2", "1", "0"}}, {2500, {"2500", "1875", "1250", "625", "0"}}};
    for (const auto& c : cases) {
        const QList<ChartGridLine> lines = axisGridLines(plot, c.top);
        ASSERT_EQ(lines.size(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(lines[i].label, c.labels[i]) << c.top;
            EXPECT_DOUBLE_EQ(lines[i].y, 10 + i * 50.0);
        }
    }
    // All-zero data: a data maximum of 1 gives an axis top of 4.
    const AxisFrame frame = makeAxisFrame(AxisChartKind::line, QSizeF(400, 240),
                                          chartDataMaximum(QList<NuvraChartSeries>{{"a", {0, 0}, Qt::red}}), {}, true, {});
    EXPECT_EQ(frame.axisTop, 4);
    // The ends of the axis must meet the plot edges exactly, and -3 is drawn as 0, so it stays on
    // the baseline instead of falling below the plot.
    EXPECT_EQ(frame.plot.valueY(0, frame.axisTop), frame.plot.bottom());
    EXPECT_EQ(frame.plot.valueY(4, frame.axisTop), frame.plot.top);
    EXPECT_EQ(frame.plot.valueY(-3, frame.axisTop), frame.plot.bottom());
}

TEST(ChartFrame, PlotContainsItsLeftAndTopEdgesOnly) {
    const ChartPlot plot{42, 10, 100, 50};
    struct Case {
        QPointF point;
        bool inside;
    };
    // The right edge is 142 and the bottom 60. Points on those edges are outside and points 0.1
    // before them inside, so a point shared by two adjoining areas would belong to one only.
    const Case cases[] = {{{42, 10}, true},  {{141.9, 59.9}, true}, {{142, 30}, false},
                          {{80, 60}, false}, {{41.9, 30}, false},   {{80, 9.9}, false}};
    for (const auto& c : cases) EXPECT_EQ(plot.contains(c.point), c.inside) << c.point.x() << "," << c.point.y();
}

TEST(ChartFrame, LabelAndTitlePlacement) {
    struct Label {
        double centre;
        double width;
        double minStart;
        double canvas;
        double left;
    };
    // The first label would start at 42 - 20 = 22 and is pushed to 34. The fourth would start at
    // 354 and end at 414, so it moves left to 340.
    const Label labels[] = {
        {42, 40, 34, 400, 34},    // a first label wider than 16 starts at 34
        {42, 10, 34, 400, 37},    // a narrow one stays centred
        {42, 40, 36, 400, 36},    // grouped bars: 36
        {384, 60, 34, 400, 340},  // a last label ends at the canvas edge
        {200, 60, 34, 400, 170},
    };
    for (const auto& c : labels) {
        EXPECT_DOUBLE_EQ(clampedLabelLeft(c.centre, c.width, c.minStart, c.canvas), c.left) << c.centre;
    }
    const ChartPlot plot{42, 22, 300, 150};
    // The plot spans 42 to 342, so a title of 100 starts at (384 - 100) / 2 = 142. A title of 500
    // would start at -58 and is held at the axis.
    EXPECT_DOUBLE_EQ(xAxisTitleLeft(plot, 100), 142);
    EXPECT_DOUBLE_EQ(xAxisTitleLeft(plot, 500), 42);
    EXPECT_DOUBLE_EQ(xAxisTitleTop(AxisChartKind::line, plot, true), 172 + 26);
    EXPECT_DOUBLE_EQ(xAxisTitleTop(AxisChartKind::line, plot, false), 172 + 8);
    // The bar chart gets the larger offset even when told that no labels are drawn.
    EXPECT_DOUBLE_EQ(xAxisTitleTop(AxisChartKind::bar, plot, false), 172 + 26);
}

}  // namespace
}  // namespace nuvra::design
