/*
 * Declares a chart widget whose own state is a single parameter struct. setParams() replaces that
 * struct whole, and the three overrides derive the shape, legend and painter from it.
 */
#pragma once

#include "platform/design_system/components/charts/axis_chart.h"
#include "platform/design_system/components/charts/bar_chart_painters.h"

namespace nuvra::design {

struct NuvraGroupedBarChartParams {
    // May be null, which gives an empty legend and counts as having no values.
    NuvraChartSeriesList series{};
    NuvraChartLabels xLabels{};
    NuvraChartLabels fullXLabels{};
    QString unitLabel{};
    QString xAxisTitle{};
    QString title{};
    double height = 240;
    NuvraGroupedBarChartOptions options{};
};

// One group of bars per x position, one bar per series in each group.
class NuvraGroupedBarChart : public AxisChart {
public:
    explicit NuvraGroupedBarChart(NuvraGroupedBarChartParams params = {}, QWidget* parent = nullptr);
    void setParams(NuvraGroupedBarChartParams params);
    // The reference stays bound to the widget's own copy, so its contents change with the next
    // setParams().
    const NuvraGroupedBarChartParams& params() const { return params_; }

protected:
    Shape shape() const override;
    QList<ChartLegendItem> legendItems() const override;
    std::shared_ptr<const ChartPainter> makePainter(const ChartColors& colors, std::optional<QPointF> pointer) const override;

private:
    NuvraGroupedBarChartParams params_;
};

}  // namespace nuvra::design
