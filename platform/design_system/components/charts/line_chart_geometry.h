#pragma once

#include "platform/design_system/components/charts/chart_data.h"
#include "platform/design_system/components/charts/chart_frame.h"

#include <QPainterPath>
#include <QRectF>

#include <optional>

namespace nuvra::design {

inline constexpr double kLineFirstLabelStart = 34;

// The x positions that get a label: all of them up to 7, else six spread
// evenly (0, round(k (c - 1) / 5), c - 1) without repeats.
QList<int> lineLabelIndices(int labelCount);

// Position j of `count` spread over the full plot width; the plot's centre
// for a single position.
double lineX(int index, int count, const ChartPlot& plot);

QList<QPointF> linePoints(const QList<double>& values, const ChartPlot& plot, double axisTop);

// Straight for up to two points; from three on, each segment is a cubic
// curve that leaves and enters its points horizontally. With `straight`
// every segment is a line.
QPainterPath linePath(const QList<QPointF>& points, bool straight = false);
// The path closed down to the plot bottom (two points at the least).
QPainterPath lineAreaPath(const QPainterPath& line, const QList<QPointF>& points, double bottom);

// The points that carry a value label: every point above 0 for up to 8
// points, else only the first point holding the largest value (above 0).
QList<int> lineValueLabelIndices(const QList<double>& values);

struct LineHoverPoint {
    int series = 0;  // index in the chart's series list
    QPointF point{};
};

struct LineHover {
    int index = 0;
    double x = 0;
    QList<LineHoverPoint> points{};
};

// The hover overlay for a pointer: none outside the plot or without data.
// The first series with values sets the index; series too short for it
// are left out.
std::optional<LineHover> lineHover(const QList<NuvraChartSeries>& series, const ChartPlot& plot, double axisTop,
                                   std::optional<QPointF> pointer);

// The tooltip's title: the long label, else the short one, else "Point n".
QString lineTooltipTitle(int index, const QStringList& fullLabels, const QStringList& labels);

// The tooltip's box for text of `textSize` beside the crosshair: right of
// it, else left of it, never past the canvas's left edge; lifted to end at
// the plot bottom.
QRectF lineTooltipBox(double crosshairX, QSizeF textSize, double canvasWidth, const ChartPlot& plot);

}  // namespace nuvra::design
