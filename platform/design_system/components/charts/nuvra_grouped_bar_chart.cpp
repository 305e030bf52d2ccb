/*
 * Adapts a set of series to the shared axis chart as grouped bars. It borrows the line chart's
 * helpers for the legend and the check for values, so both charts treat null or empty series
 * alike.
 */
#include "platform/design_system/components/charts/nuvra_grouped_bar_chart.h"

#include "platform/design_system/components/charts/nuvra_line_chart.h"

namespace nuvra::design {

NuvraGroupedBarChart::NuvraGroupedBarChart(NuvraGroupedBarChartParams params, QWidget* parent)
    : AxisChart(parent), params_(std::move(params)) {
    refresh();
}

void NuvraGroupedBarChart::setParams(NuvraGroupedBarChartParams params) {
    params_ = std::move(params);
    refresh();
}

AxisChart::Shape NuvraGroupedBarChart::shape() const {
    // The list's address identifies the legend's source, so changed names or colours should arrive
    // in a new list.
    return {params_.title, params_.height, anySeriesHasValues(params_.series), params_.series.get()};
}

QList<ChartLegendItem> NuvraGroupedBarChart::legendItems() const { return seriesLegendItems(params_.series); }

std::shared_ptr<const ChartPainter> NuvraGroupedBarChart::makePainter(const ChartColors& colors,
                                                                      std::optional<QPointF> pointer) const {
    // The painter input takes these fields by position, so their order must match its declaration.
    return std::make_shared<const GroupedBarChartPainter>(
        GroupedBarChartPaintInput{params_.series, params_.xLabels, params_.fullXLabels, params_.unitLabel, params_.xAxisTitle,
                                  colors, params_.options, pointer});
}

}  // namespace nuvra::design
