/*
 * Works out where bars go and which groups and bars carry text, without painting anything. Grouped
 * bars divide a group's width after taking off a gap, while a plain bar takes a fixed share of its
 * slot. Both end in barFromBottom, which turns a value into a height against the axis top.
 */
#include "platform/design_system/components/charts/bar_chart_geometry.h"

#include "platform/design_system/components/charts/chart_scale.h"

#include <algorithm>

namespace nuvra::design {

GroupedBarGeometry groupedBarGeometry(double plotWidth, int groups, int series) {
    GroupedBarGeometry g;
    // Leaves all sizes at zero and avoids dividing by zero.
    if (groups <= 0 || series <= 0) return g;
    g.groupWidth = plotWidth / groups;
    g.outerGap = 0.2 * g.groupWidth;
    g.innerWidth = g.groupWidth - g.outerGap;
    g.barGap = std::min(3.0, 0.08 * g.innerWidth);
    // For 300 wide, 10 groups and 3 series: inner width 24, gap 1.92, bar (24 - 2 * 1.92) / 3 =
    // 6.72.
    g.barWidth = std::max(2.0, (g.innerWidth - (series - 1) * g.barGap) / series);
    return g;
}

double GroupedBarGeometry::groupLeft(int group, const ChartPlot& plot) const {
    // Half the outer gap lies on each side of the group.
    return plot.left + group * groupWidth + outerGap / 2;
}

double GroupedBarGeometry::groupCentre(int group, const ChartPlot& plot) const { return groupLeft(group, plot) + innerWidth / 2; }

QRectF GroupedBarGeometry::bar(int group, int slot, double value, double axisTop, const ChartPlot& plot) const {
    return barFromBottom(groupLeft(group, plot) + slot * (barWidth + barGap), barWidth, value, axisTop, plot);
}

bool groupedGroupGetsLabel(int group, int groups) {
    if (groups <= 8) return true;
    const int step = std::max(1, groups / 4);
    return group == 0 || group == groups - 1 || group % step == 0;
}

QList<int> groupedLabelIndices(int groups) {
    QList<int> indices;
    for (int i = 0; i < groups; ++i) {
        if (groupedGroupGetsLabel(i, groups)) indices.append(i);
    }
    return indices;
}

bool groupedBarShowsValue(double barWidth, double value, double barHeight) {
    return barWidth >= 12 && drawnChartValue(value) > 0 && barHeight > 14;
}

double barChartSlotWidth(int count, const ChartPlot& plot) { return count > 0 ? plot.width / count : 0; }

QRectF barChartBar(int index, int count, double value, double axisTop, const ChartPlot& plot) {
    const double slot = barChartSlotWidth(count, plot);
    // 0.18 + 0.64 + 0.18 fill the slot: a slot of 50 holds a bar 32 wide, 9 in.
    return barFromBottom(plot.left + index * slot + 0.18 * slot, 0.64 * slot, value, axisTop, plot);
}

QRectF barFromBottom(double left, double width, double value, double axisTop, const ChartPlot& plot) {
    // axisTop must not be zero. A value of 5 against a top of 10 fills half the plot height.
    const double height = drawnChartValue(value) / axisTop * plot.height;
    return {left, plot.bottom() - height, width, height};
}

}  // namespace nuvra::design
