/*
 * Draws what surrounds the data of an axis chart: gridlines, value labels, axes, unit text, x
 * ticks, x labels and the axis title. makeAxisFrame settles the plot rectangle and the axis top
 * first, and the paint functions take that frame, so gridlines and bars follow one scale.
 */
#include "platform/design_system/components/charts/axis_frame_painter.h"

#include "platform/design_system/components/charts/chart_scale.h"
#include "platform/design_system/support/component_tokens.h"

#include <QPainter>

namespace nuvra::design {

QPen chartAxisPen(const ChartColors& colors) { return QPen(withOpacity(colors.border, 0.8), 1.2); }

QFont chartLabelFont(const ChartColors& colors) { return chartCanvasFont(colors.fontFamily, 10, 500); }

AxisFrame makeAxisFrame(AxisChartKind kind, QSizeF canvas, double dataMaximum, const QString& unitText, bool drawsXLabels,
                        const QString& xAxisTitle) {
    // The margins depend on which texts are present, so the unit text and title given here must be
    // the ones painted later, or they get no room of their own.
    const ChartMargins margins = axisChartMargins(kind, !unitText.isEmpty(), drawsXLabels, !xAxisTitle.isEmpty());
    return {kind, axisChartPlot(canvas.width(), canvas.height(), margins), calculateNiceMax(dataMaximum), drawsXLabels};
}

void paintAxisFrame(QPainter& painter, const AxisFrame& frame, const ChartColors& colors, const QString& unitText) {
    const ChartPlot& plot = frame.plot;
    const QPen grid(withOpacity(colors.border, 0.35), 1.0);
    const QPen axis = chartAxisPen(colors);
    const QFont labelFont = chartLabelFont(colors);
    for (const ChartGridLine& line : axisGridLines(plot, frame.axisTop)) {
        // Set in each turn, because the tick at the end of the previous turn leaves the axis pen
        // behind.
        painter.setPen(grid);
        painter.drawLine(QPointF(plot.left, line.y), QPointF(plot.right(), line.y));
        // The label ends 6 left of the axis and is centred on its line: with plot.left 42, a label
        // 20 by 12 on y 100 starts at (16, 94).
        const QSizeF size = chartTextSize(line.label, labelFont);
        drawChartText(painter, line.label, labelFont, colors.textSecondary,
                      QPointF(plot.left - 6 - size.width(), line.y - size.height() / 2));
        painter.setPen(axis);
        painter.drawLine(QPointF(plot.left - 3, line.y), QPointF(plot.left, line.y));
    }
    // Set again so that the axes get their pen even when there are no gridlines. They come after
    // the grid and so lie over it.
    painter.setPen(axis);
    painter.drawLine(QPointF(plot.left, plot.top), QPointF(plot.left, plot.bottom()));
    painter.drawLine(QPointF(plot.left, plot.bottom()), QPointF(plot.right(), plot.bottom()));
    if (!unitText.isEmpty()) {
        drawChartText(painter, unitText, chartCanvasFont(colors.fontFamily, 10, 600), colors.textSecondary,
                      QPointF(plot.left, plot.top - 18), Qt::RightToLeft);
    }
}

void paintXAxisTitle(QPainter& painter, const AxisFrame& frame, const ChartColors& colors, const QString& title) {
    if (title.isEmpty()) return;
    const QFont font = chartCanvasFont(colors.fontFamily, 11, 500);
    // Measured with the font used for drawing, since the left edge is worked out from the text's
    // width.
    const double left = xAxisTitleLeft(frame.plot, chartTextSize(title, font).width());
    drawChartText(painter, title, font, withOpacity(colors.textSecondary, 0.9),
                  QPointF(left, xAxisTitleTop(frame.kind, frame.plot, frame.drawsXLabels)), Qt::RightToLeft);
}

void paintXTick(QPainter& painter, const AxisFrame& frame, const ChartColors& colors, double x) {
    painter.setPen(chartAxisPen(colors));
    // The tick is 4 long and x labels start 6 below the axis, which leaves 2 between them.
    painter.drawLine(QPointF(x, frame.plot.bottom()), QPointF(x, frame.plot.bottom() + 4));
}

void paintXLabel(QPainter& painter, const AxisFrame& frame, const ChartColors& colors, const QString& label, double centre,
                 double minStart, double canvasWidth) {
    const QFont font = chartLabelFont(colors);
    const double width = chartTextSize(label, font).width();
    drawChartText(painter, label, font, colors.textSecondary,
                  QPointF(clampedLabelLeft(centre, width, minStart, canvasWidth), frame.plot.bottom() + 6));
}

}  // namespace nuvra::design
