#pragma once

#include "platform/design_system/components/charts/input_chart_painter.h"

class QTextDocument;

namespace nuvra::design {

struct AxisFrame;
struct LineHover;

// What the line chart draws besides its lines; the dashboard keeps the defaults.
struct NuvraLineChartOptions {
    bool showArea = true;
    bool showMarkers = true;
    bool straightSegments = false;
    bool showValueLabels = true;
    bool operator==(const NuvraLineChartOptions&) const = default;
};

using LineChartPaintInput = SeriesChartPaintInput<NuvraLineChartOptions>;

class LineChartPainter : public InputChartPainter<LineChartPainter, LineChartPaintInput> {
public:
    using InputChartPainter::InputChartPainter;

    void paint(QPainter& painter, const QSizeF& size) const override;

private:
    void paintSeries(QPainter& painter, const AxisFrame& frame, const NuvraChartSeries& series) const;
    void paintHover(QPainter& painter, const AxisFrame& frame, const LineHover& hover, double canvasWidth) const;
};

// The tooltip text at `index`: the title line, then one line per hovered
// series, each ending with a line break; laid out right to left.
void fillLineTooltip(QTextDocument& document, const LineChartPaintInput& input, const LineHover& hover);

}  // namespace nuvra::design
