#pragma once

#include "platform/design_system/components/charts/chart_canvas_text.h"
#include "platform/design_system/components/charts/chart_data.h"
#include "platform/design_system/components/charts/chart_painter.h"

#include <QPointF>

#include <optional>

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

struct LineChartPaintInput {
    NuvraChartSeriesList series{};
    NuvraChartLabels xLabels{};
    NuvraChartLabels fullXLabels{};
    QString unitLabel{};
    QString xAxisTitle{};
    ChartColors colors{};
    NuvraLineChartOptions options{};
    std::optional<QPointF> pointer{};
};

class LineChartPainter : public ChartPainter {
public:
    explicit LineChartPainter(LineChartPaintInput input) : input_(std::move(input)) {}

    void paint(QPainter& painter, const QSizeF& size) const override;
    bool shouldRepaint(const ChartPainter& previous) const override;
    const LineChartPaintInput& input() const { return input_; }

private:
    void paintSeries(QPainter& painter, const AxisFrame& frame, const NuvraChartSeries& series) const;
    void paintHover(QPainter& painter, const AxisFrame& frame, const LineHover& hover, double canvasWidth) const;

    LineChartPaintInput input_;
};

// The tooltip text at `index`: the title line, then one line per hovered
// series, each ending with a line break; laid out right to left.
void fillLineTooltip(QTextDocument& document, const LineChartPaintInput& input, const LineHover& hover);

}  // namespace nuvra::design
