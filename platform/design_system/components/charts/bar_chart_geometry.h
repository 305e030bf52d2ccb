#pragma once

#include "platform/design_system/components/charts/chart_frame.h"

#include <QList>
#include <QRectF>

namespace nuvra::design {

inline constexpr double kGroupedFirstLabelStart = 36;
inline constexpr int kBarChartLegendLimit = 8;

// One group per x position, one bar per series in it; bars keep a width
// of 2 at the least, even if a group's bars then spill past the group.
struct GroupedBarGeometry {
    double groupWidth = 0;
    double outerGap = 0;
    double innerWidth = 0;
    double barGap = 0;
    double barWidth = 0;

    double groupLeft(int group, const ChartPlot& plot) const;
    double groupCentre(int group, const ChartPlot& plot) const;
    QRectF bar(int group, int slot, double value, double axisTop, const ChartPlot& plot) const;
};

GroupedBarGeometry groupedBarGeometry(double plotWidth, int groups, int series);

// Beyond 8 groups only the first, the last and every (groups / 4)-th get a label.
bool groupedGroupGetsLabel(int group, int groups);
QList<int> groupedLabelIndices(int groups);

// A grouped bar carries its value when it is wide (12) and tall (over 14) enough.
bool groupedBarShowsValue(double barWidth, double value, double barHeight);

// Bar i of `count`: 0.64 of its slot, centred in it.
double barChartSlotWidth(int count, const ChartPlot& plot);
QRectF barChartBar(int index, int count, double value, double axisTop, const ChartPlot& plot);

// A bar's rounded rectangle from the plot bottom.
QRectF barFromBottom(double left, double width, double value, double axisTop, const ChartPlot& plot);

}  // namespace nuvra::design
