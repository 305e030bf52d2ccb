/*
 * Computes the geometry of the axis charts as plain numbers, without painting. Margins come first,
 * the plot rectangle is cut out of the canvas with them, and gridlines, value positions and the
 * axis title are then derived from that rectangle.
 */
#include "platform/design_system/components/charts/chart_frame.h"

#include "platform/design_system/components/charts/chart_scale.h"

#include <algorithm>

namespace nuvra::design {

ChartMargins axisChartMargins(AxisChartKind kind, bool hasUnitText, bool drawsXLabels, bool hasXAxisTitle) {
    // The bar chart ignores drawsXLabels, since its bottom margin always leaves room for labels.
    if (kind == AxisChartKind::bar) return {hasUnitText ? 24.0 : 16.0, hasXAxisTitle ? 44.0 : 28.0};
    double bottom = 8;
    if (drawsXLabels && hasXAxisTitle)
        bottom = 44;
    else if (drawsXLabels)
        bottom = 28;
    else if (hasXAxisTitle)
        bottom = 24;
    return {hasUnitText ? 22.0 : 10.0, bottom};
}

bool ChartPlot::contains(QPointF point) const {
    return point.x() >= left && point.x() < right() && point.y() >= top && point.y() < bottom();
}

// The axis top must not be zero. With top 10, height 200 and axis top 4, value 1 lands at 210 -
// 200 / 4 = 160.
double ChartPlot::valueY(double value, double axisTop) const { return bottom() - drawnChartValue(value) * height / axisTop; }

ChartPlot axisChartPlot(double canvasWidth, double canvasHeight, const ChartMargins& margins) {
    ChartPlot plot;
    plot.top = margins.top;
    plot.width = std::max(10.0, canvasWidth - kChartAxisX - kChartRightMargin);
    plot.height = std::max(10.0, canvasHeight - margins.top - margins.bottom);
    return plot;
}

QList<ChartGridLine> axisGridLines(const ChartPlot& plot, double axisTop) {
    QList<ChartGridLine> lines;
    for (int i = 0; i <= 4; ++i) {
        // For an axis top of 10, i = 1 gives 3 * 10 / 4, labelled 7.5.
        lines.append({plot.top + i * plot.height / 4, chartNumberText((4 - i) * axisTop / 4)});
    }
    return lines;
}

double clampedLabelLeft(double centre, double labelWidth, double minStart, double canvasWidth) {
    double left = std::max(minStart, centre - labelWidth / 2);
    // Checked last, so the canvas edge wins over minStart when both cannot hold.
    if (left + labelWidth > canvasWidth) left = canvasWidth - labelWidth;
    return left;
}

double xAxisTitleLeft(const ChartPlot& plot, double titleWidth) {
    return std::max(plot.left, (plot.left + plot.right() - titleWidth) / 2);
}

double xAxisTitleTop(AxisChartKind kind, const ChartPlot& plot, bool drawsXLabels) {
    return plot.bottom() + (kind == AxisChartKind::bar || drawsXLabels ? 26.0 : 8.0);
}

}  // namespace nuvra::design
