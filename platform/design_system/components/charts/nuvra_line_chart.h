#pragma once

#include "platform/design_system/components/charts/axis_chart.h"
#include "platform/design_system/components/charts/line_chart_painter.h"

namespace nuvra::design {

struct NuvraLineChartParams {
    NuvraChartSeriesList series{};
    NuvraChartLabels xLabels{};
    NuvraChartLabels fullXLabels{};  // the tooltip's titles
    QString unitLabel{};
    QString xAxisTitle{};
    QString title{};  // the accessible name; not drawn
    double height = 240;
    NuvraLineChartOptions options{};
};

// Smoothed lines with a soft area, markers and value labels; a crosshair
// and tooltip follow the pointer.
class NuvraLineChart : public AxisChart {
public:
    explicit NuvraLineChart(NuvraLineChartParams params = {}, QWidget* parent = nullptr);
    void setParams(NuvraLineChartParams params);
    const NuvraLineChartParams& params() const { return params_; }

protected:
    Shape shape() const override;
    QList<ChartLegendItem> legendItems() const override;
    std::shared_ptr<const ChartPainter> makePainter(const ChartColors& colors, std::optional<QPointF> pointer) const override;

private:
    NuvraLineChartParams params_;
};

// True when at least one series has a value.
bool anySeriesHasValues(const NuvraChartSeriesList& series);
QList<ChartLegendItem> seriesLegendItems(const NuvraChartSeriesList& series);

}  // namespace nuvra::design
