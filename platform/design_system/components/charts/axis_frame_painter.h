#pragma once

#include "platform/design_system/components/charts/chart_canvas_text.h"
#include "platform/design_system/components/charts/chart_frame.h"

#include <QFont>
#include <QPen>

class QPainter;

namespace nuvra::design {

struct AxisFrame {
    AxisChartKind kind = AxisChartKind::line;
    ChartPlot plot;
    double axisTop = 4;
    bool drawsXLabels = false;
};

// The frame of one axis chart for the canvas size and texts.
AxisFrame makeAxisFrame(AxisChartKind kind, QSizeF canvas, double dataMaximum, const QString& unitText, bool drawsXLabels,
                        const QString& xAxisTitle);

// Gridlines, value labels, ticks, both axes and the unit text.
void paintAxisFrame(QPainter& painter, const AxisFrame& frame, const ChartColors& colors, const QString& unitText);
void paintXAxisTitle(QPainter& painter, const AxisFrame& frame, const ChartColors& colors, const QString& title);
// A tick under the x axis at `x`.
void paintXTick(QPainter& painter, const AxisFrame& frame, const ChartColors& colors, double x);
// An x label centred on `centre`, starting at `minStart` at the least and
// ending inside the canvas.
void paintXLabel(QPainter& painter, const AxisFrame& frame, const ChartColors& colors, const QString& label, double centre,
                 double minStart, double canvasWidth);

QPen chartAxisPen(const ChartColors& colors);
QFont chartLabelFont(const ChartColors& colors);

}  // namespace nuvra::design
