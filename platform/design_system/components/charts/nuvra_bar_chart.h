#pragma once

#include "platform/design_system/components/charts/axis_chart.h"
#include "platform/design_system/components/charts/bar_chart_painters.h"

namespace nuvra::design {

struct NuvraBarChartParams {
    NuvraBarDataList data{};
    QString unitLabel{};
    QString xAxisTitle{};
    double height = 240;
    QString title{};
    NuvraBarChartOptions options{};
};

// One bar per category in its own colour, the category under it; the
// legend lists the first 8 categories.
class NuvraBarChart : public AxisChart {
public:
    explicit NuvraBarChart(NuvraBarChartParams params = {}, QWidget* parent = nullptr);
    void setParams(NuvraBarChartParams params);
    const NuvraBarChartParams& params() const { return params_; }

protected:
    Shape shape() const override;
    QList<ChartLegendItem> legendItems() const override;
    std::shared_ptr<const ChartPainter> makePainter(const ChartColors& colors, std::optional<QPointF> pointer) const override;

private:
    NuvraBarChartParams params_;
};

}  // namespace nuvra::design
