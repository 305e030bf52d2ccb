/*
 * Pins the line chart's layout arithmetic and its tooltip text against hand-computed tables,
 * without rendering anything. The geometry tests pass small inputs to free functions over one
 * fixed plot rectangle and compare coordinates, so a change to a margin, a step or a rounding rule
 * shows up as a changed number. The painter tests cover the document that holds the tooltip and
 * the comparison that decides whether a new painter must draw again.
 */
#include "platform/design_system/components/charts/chart_frame.h"
#include "platform/design_system/components/charts/line_chart_geometry.h"
#include "platform/design_system/components/charts/line_chart_painter.h"

#include <QTextDocument>
#include <QTextOption>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// The horizontal centre is 42 + 700 / 2 = 392. With the axis maximum of 4 used below, one unit of
// value is 200 / 4 = 50 pixels high.
const ChartPlot kPlot{42, 10, 700, 200};  // right 742, bottom 210

TEST(LineChartGeometry, LabelIndices) {
    struct Case {
        int count;
        QList<int> indices;
    };
    // Seven points still get a label each; with eight or more, six indices are spread evenly and
    // rounded, keeping both ends. For 8 points the step is 7 / 5 = 1.4, so 0, 1.4, 2.8, 4.2, 5.6,
    // 7 become 0, 1, 3, 4, 6, 7.
    const Case cases[] = {
        {0, {}},
        {1, {0}},
        {7, {0, 1, 2, 3, 4, 5, 6}},
        {8, {0, 1, 3, 4, 6, 7}},
        {12, {0, 2, 4, 7, 9, 11}},
        {30, {0, 6, 12, 17, 23, 29}},
    };
    for (const auto& c : cases) EXPECT_EQ(lineLabelIndices(c.count), c.indices) << c.count;
}

TEST(LineChartGeometry, PointsSpreadOverThePlot) {
    // A lone point has no neighbour to measure a step from, so it stands at the plot's centre; its
    // value 2 of 4 lands at 210 - 100 = 110.
    const QList<QPointF> one = linePoints({2}, kPlot, 4);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0], QPointF(392, 110));
    const QList<QPointF> three = linePoints({0, 4, 1}, kPlot, 4);
    // Three points are 700 / 2 = 350 apart. Zero sits on the bottom at 210, the maximum 4 at the
    // top at 10, and 1 at 210 - 50 = 160.
    EXPECT_EQ(three, (QList<QPointF>{{42, 210}, {392, 10}, {742, 160}}));
    EXPECT_EQ(lineX(0, 1, kPlot), kPlot.centreX());
}

TEST(LineChartGeometry, PathsOfOneTwoAndThreePoints) {
    struct Element {
        QPainterPath::ElementType type;
        QPointF at;
    };
    struct Case {
        QList<QPointF> points;
        QList<Element> elements;
        bool hasArea;
    };
    const QPointF a(42, 210), b(392, 10), c(742, 160);
    const auto move = QPainterPath::MoveToElement;
    const auto line = QPainterPath::LineToElement;
    const auto curve = QPainterPath::CurveToElement;
    const auto data = QPainterPath::CurveToDataElement;
    // Two points are joined by a straight line even without asking for one; curves start at three.
    // The midpoints are (42 + 392) / 2 = 217 and (392 + 742) / 2 = 567.
    const Case cases[] = {
        {{a}, {{move, a}}, false},
        {{a, b}, {{move, a}, {line, b}}, true},
        // Both control points stand at the horizontal midpoint, level with
        // the start and with the end point.
        {{a, b, c},
         {{move, a}, {curve, {217, 210}}, {data, {217, 10}}, {data, b}, {curve, {567, 10}}, {data, {567, 160}}, {data, c}},
         true},
    };
    for (const auto& cs : cases) {
        const QPainterPath path = linePath(cs.points);
        // This has to stop the test on a mismatch, because the loop below indexes the expected
        // list by the path's own element count.
        ASSERT_EQ(path.elementCount(), cs.elements.size()) << cs.points.size();
        for (int i = 0; i < path.elementCount(); ++i) {
            EXPECT_EQ(path.elementAt(i).type, cs.elements[i].type) << cs.points.size() << " element " << i;
            EXPECT_EQ(QPointF(path.elementAt(i)), cs.elements[i].at) << cs.points.size() << " element " << i;
        }
        const QPainterPath area = lineAreaPath(path, cs.points, 210);
        EXPECT_EQ(!area.isEmpty(), cs.hasArea);
        if (cs.hasArea) {
            // The probe lies one pixel left of the last point and one above the baseline, so it is
            // inside only if the area reaches down to 210 under the end of the line.
            EXPECT_TRUE(area.contains(QPointF(cs.points.last().x() - 1, 209)));
            EXPECT_EQ(area.boundingRect().bottom(), 210);
        }
    }
    // Straight segments on request, whatever the count.
    EXPECT_EQ(linePath({a, b, c}, true).elementAt(1).type, line);
}

TEST(LineChartGeometry, ValueLabels) {
    struct Case {
        QList<double> values;
        QList<int> labelled;
    };
    // Up to eight points, each value above zero is labelled, so zeros and negatives stay bare.
    // With nine, only the maximum is labelled, and nothing at all when that maximum is zero.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, {}},
        {{3, 0, 5, 1, 0, 0, 2, 9}, {0, 2, 3, 6, 7}},
        {{1, 7, 2, 3, 7, 1, 0, 4, 2}, {1}},  // nine points, two equal maxima: only the first
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
        {{5}, {0}},
        {{-3, 2}, {1}},
    };
    for (const auto& c : cases) EXPECT_EQ(lineValueLabelIndices(c.values), c.labelled) << c.values.size();
}

TEST(LineChartGeometry, HoverFollowsTheFirstSeriesWithValues) {
    // The empty series is passed over, so "four" sets the positions: 42, 275.3, 508.7 and 742. The
    // six-point series would have a step of 140 by itself, yet its hovered point must share the
    // crosshair's x.
    const QList<NuvraChartSeries> series{
        {"empty", {}, Qt::gray},
        {"four", {0, 4, 2, 1}, Qt::red},  // step 700 / 3
        {"two", {1, 3}, Qt::green},
        {"six", {4, 4, 4, 4, 4, 4}, Qt::blue},
    };
    struct Case {
        QPointF pointer;
        std::optional<int> index;
        QList<int> series;
    };
    // The nearest position wins: 300 is (300 - 42) / 233.3 = 1.1 steps in, giving index 1, and 540
    // is 2.1 steps in, giving 2. The left edge counts as inside the plot, while the right and
    // bottom edges do not.
    const Case cases[] = {
        {{42, 100}, 0, {1, 2, 3}},      {{300, 100}, 1, {1, 2, 3}},
        {{540, 100}, 2, {1, 3}},                                        // the two-point series has no value at 2
        {{741, 100}, 3, {1, 3}},        {{30, 100}, std::nullopt, {}},  // over the value labels
        {{300, 210}, std::nullopt, {}},                                 // on the plot bottom
        {{742, 100}, std::nullopt, {}},                                 // on the right edge
    };
    for (const auto& c : cases) {
        const auto hover = lineHover(series, kPlot, 4, c.pointer);
        ASSERT_EQ(hover.has_value(), c.index.has_value()) << c.pointer.x();
        if (!hover) continue;
        EXPECT_EQ(hover->index, *c.index);
        EXPECT_DOUBLE_EQ(hover->x, 42 + *c.index * 700.0 / 3);
        QList<int> shown;
        for (const auto& p : hover->points) {
            shown.append(p.series);
            EXPECT_EQ(p.point.x(), hover->x);  // longer series sit at the crosshair
            EXPECT_DOUBLE_EQ(p.point.y(), kPlot.valueY(series[p.series].values[*c.index], 4));
        }
        EXPECT_EQ(shown, c.series);
    }
    // Without a series that has values, or without a pointer, there is nothing to hover.
    EXPECT_FALSE(lineHover({{"none", {}, Qt::red}}, kPlot, 4, QPointF(300, 100)));
    EXPECT_FALSE(lineHover(series, kPlot, 4, std::nullopt));
    // One point: the crosshair stands at the centre wherever the pointer is.
    for (double x : {42.0, 200.0, 700.0}) {
        const auto single = lineHover({{"one", {3}, Qt::red}}, kPlot, 4, QPointF(x, 50));
        ASSERT_TRUE(single);
        EXPECT_EQ(single->index, 0);
        EXPECT_EQ(single->x, kPlot.centreX());
    }
}

TEST(LineChartGeometry, TooltipTitle) {
    struct Case {
        int index;
        QStringList full;
        QStringList labels;
        QString title;
    };
    // The full label wins when it exists at that index, then the short label, then a number
    // counted from one. In the second row the full list ends before index 1, so the short "2/3" is
    // used.
    const Case cases[] = {
        {1, {"1 March 2026", "2 March 2026"}, {"1/3", "2/3"}, "2 March 2026"},
        {1, {"1 March 2026"}, {"1/3", "2/3"}, "2/3"},
        {3, {}, {"a", "b"}, "Point 4"},
        {0, {}, {}, "Point 1"},
    };
    for (const auto& c : cases) EXPECT_EQ(lineTooltipTitle(c.index, c.full, c.labels), c.title) << c.index;
}

TEST(LineChartGeometry, TooltipBox) {
    struct Case {
        double x;
        QSizeF text;
        double canvas;
        QRectF box;
    };
    // The box is the text plus 16 in each direction, placed 12 right of the crosshair and 8 below
    // the plot top: 200 + 12 = 212 and 10 + 8 = 18. In the second row 712 + 100 passes 758 - 8, so
    // it moves to 700 - 12 - 100 = 588.
    const Case cases[] = {
        {200, {84, 44}, 758, {212, 18, 100, 60}},
        // Would pass W - 8: opens to the left of the crosshair.
        {700, {84, 44}, 758, {588, 18, 100, 60}},
        // Left of the crosshair would start before 8: kept at 8.
        {60, {184, 44}, 200, {8, 18, 200, 60}},
        // Taller than the room under plot top + 8: ends at the plot bottom.
        {200, {84, 194}, 758, {212, 0, 100, 210}},
    };
    for (const auto& c : cases) EXPECT_EQ(lineTooltipBox(c.x, c.text, c.canvas, kPlot), c.box) << c.x;
}

TEST(LineChartPainter, TooltipTextHasATitleAndOneLinePerHoveredSeries) {
    const LineChartPaintInput input{makeChartList<NuvraChartSeries>({{"Requests", {2, 5}, Qt::red}, {"Samples", {1}, Qt::blue}}),
                                    makeChartLabels({"Mon", "Tue"}),
                                    nullptr,
                                    {},
                                    {},
                                    {},
                                    {},
                                    std::nullopt};
    // Index 1 is past the end of "Samples", so the hover carries a point for series 0 alone.
    const LineHover hover{1, 742, {{0, QPointF(742, 10)}}};
    QTextDocument text;
    fillLineTooltip(text, input, hover);
    EXPECT_EQ(text.toPlainText(), QStringLiteral("Tue\n\u25CF Requests: 5\n"));
    EXPECT_EQ(text.defaultTextOption().textDirection(), Qt::RightToLeft);
    // The title, the series line and the empty block opened by the last line break.
    EXPECT_EQ(text.blockCount(), 3);
}

// Lists are compared by identity and the other fields by value: a freshly built series list with
// equal contents still asks for a repaint, while passing the same lists again does not.
TEST(LineChartPainter, RepaintsOnlyForOtherListsOrValues) {
    const auto series = makeChartList<NuvraChartSeries>({{"a", {1, 2}, Qt::red}});
    const auto labels = makeChartLabels({"x", "y"});
    const LineChartPaintInput base{series, labels, labels, "u", "t", {Qt::gray, Qt::darkGray, Qt::white}, {}, {}};
    struct Case {
        const char* change;
        LineChartPaintInput input;
        bool repaint;
    };
    // Each row edits its own copy of the base input, so a failure points to the one field that was
    // changed.
    auto with = [&](auto edit) {
        LineChartPaintInput copy = base;
        edit(copy);
        return copy;
    };
    const Case cases[] = {
        {"same lists", base, false},
        {"equal copy of the series", with([](auto& i) {
             i.series = makeChartList<NuvraChartSeries>({{"a", {1, 2}, Qt::red}});
         }),
         true},
        {"other labels", with([](auto& i) {
             i.xLabels = makeChartLabels({"x", "y"});
         }),
         true},
        {"other full labels", with([](auto& i) { i.fullXLabels = nullptr; }), true},
        {"border", with([](auto& i) { i.colors.border = Qt::black; }), true},
        {"unit", with([](auto& i) { i.unitLabel = "v"; }), true},
        {"title", with([](auto& i) { i.xAxisTitle.clear(); }), true},
        {"pointer", with([](auto& i) { i.pointer = QPointF(50, 50); }), true},
    };
    const LineChartPainter previous(base);
    for (const auto& c : cases) EXPECT_EQ(LineChartPainter(c.input).shouldRepaint(previous), c.repaint) << c.change;
}

}  // namespace
}  // namespace nuvra::design
