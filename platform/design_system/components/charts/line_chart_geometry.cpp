/*
 * Computes positions for a line chart without drawing: label and value-label picks, points, paths,
 * the hovered index and the tooltip box. The points from linePoints feed linePath, whose result
 * lineAreaPath closes to the plot bottom, so it must be given the same points the line was built
 * from. lineHover repeats lineX's even spacing, which keeps the crosshair on the drawn points.
 */
#include "platform/design_system/components/charts/line_chart_geometry.h"

#include "platform/design_system/components/charts/chart_scale.h"

#include <algorithm>
#include <cmath>

namespace nuvra::design {

QList<int> lineLabelIndices(int labelCount) {
    QList<int> indices;
    if (labelCount <= 0) return indices;
    if (labelCount <= 7) {
        for (int i = 0; i < labelCount; ++i) indices.append(i);
        return indices;
    }
    for (int k = 0; k <= 5; ++k) {
        // Ten labels give 0, 2, 4, 5, 7 and 9; the last index is set directly so the end is sure
        // to be labelled.
        const int index = k == 5 ? labelCount - 1 : int(std::round(k * (labelCount - 1) / 5.0));
        if (!indices.contains(index)) indices.append(index);
    }
    return indices;
}

double lineX(int index, int count, const ChartPlot& plot) {
    // Also keeps count - 1 from being a zero divisor.
    if (count <= 1) return plot.centreX();
    return plot.left + index * plot.width / (count - 1);
}

QList<QPointF> linePoints(const QList<double>& values, const ChartPlot& plot, double axisTop) {
    QList<QPointF> points;
    const int n = int(values.size());
    for (int j = 0; j < n; ++j) points.append({lineX(j, n, plot), plot.valueY(values[j], axisTop)});
    return points;
}

QPainterPath linePath(const QList<QPointF>& points, bool straight) {
    QPainterPath path;
    if (points.isEmpty()) return path;
    path.moveTo(points.first());
    const bool curved = !straight && points.size() >= 3;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF from = points[i - 1];
        const QPointF to = points[i];
        if (!curved) {
            path.lineTo(to);
            continue;
        }
        // Both control points sit halfway across, each at the height of its own end, so the curve
        // is level at both points and doesn't rise or dip beyond them.
        const double middle = (from.x() + to.x()) / 2;
        path.cubicTo(QPointF(middle, from.y()), QPointF(middle, to.y()), to);
    }
    return path;
}

QPainterPath lineAreaPath(const QPainterPath& line, const QList<QPointF>& points, double bottom) {
    QPainterPath area = line;
    if (points.size() < 2) return QPainterPath();
    area.lineTo(points.last().x(), bottom);
    area.lineTo(points.first().x(), bottom);
    area.closeSubpath();
    return area;
}

QList<int> lineValueLabelIndices(const QList<double>& values) {
    QList<int> indices;
    int top = -1;
    double largest = 0;
    for (int j = 0; j < values.size(); ++j) {
        const double v = drawnChartValue(values[j]);
        // Strictly greater keeps the first of equal maxima, and top stays -1 when nothing is above
        // 0.
        if (v > largest) {
            largest = v;
            top = j;
        }
    }
    for (int j = 0; j < values.size(); ++j) {
        const bool few = values.size() <= 8 && drawnChartValue(values[j]) > 0;
        if (few || j == top) indices.append(j);
    }
    return indices;
}

std::optional<LineHover> lineHover(const QList<NuvraChartSeries>& series, const ChartPlot& plot, double axisTop,
                                   std::optional<QPointF> pointer) {
    if (!pointer || !plot.contains(*pointer)) return std::nullopt;
    const auto reference = std::find_if(series.begin(), series.end(), [](const auto& s) { return !s.values.isEmpty(); });
    if (reference == series.end()) return std::nullopt;
    const int n = int(reference->values.size());
    LineHover hover;
    if (n == 1) {
        hover.x = plot.centreX();
    } else {
        const double step = plot.width / (n - 1);
        // Rounds to the nearest point: with a width of 100 and five values the step is 25, so a
        // pointer 40 from the left gives 1.6 and picks index 2.
        hover.index = std::clamp(int(std::round((pointer->x() - plot.left) / step)), 0, n - 1);
        hover.x = plot.left + hover.index * step;
    }
    for (int s = 0; s < series.size(); ++s) {
        // Keeps the index valid for every point in the result; fillLineTooltip relies on it too.
        if (series[s].values.size() <= hover.index) continue;
        hover.points.append({s, QPointF(hover.x, plot.valueY(series[s].values[hover.index], axisTop))});
    }
    return hover;
}

QString lineTooltipTitle(int index, const QStringList& fullLabels, const QStringList& labels) {
    if (index >= 0 && index < fullLabels.size()) return fullLabels[index];
    if (index >= 0 && index < labels.size()) return labels[index];
    return QStringLiteral("Point %1").arg(index + 1);
}

QRectF lineTooltipBox(double crosshairX, QSizeF textSize, double canvasWidth, const ChartPlot& plot) {
    const double width = textSize.width() + 16;
    const double height = textSize.height() + 16;
    double left = crosshairX + 12;
    // Flips to the left side when less than 8 would remain: on a 300 wide canvas, a 76 wide box
    // for a crosshair at 250 would end at 338, so it starts at 162 instead.
    if (left + width > canvasWidth - 8) left = crosshairX - 12 - width;
    if (left < 8) left = 8;
    double top = plot.top + 8;
    if (top + height > plot.bottom()) top = plot.bottom() - height;
    return {left, top, width, height};
}

}  // namespace nuvra::design
