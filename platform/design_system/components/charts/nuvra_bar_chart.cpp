/*
 * Feeds one list of categories to the shared axis chart: the overrides turn the stored parameters
 * into a shape, legend entries and a painter. Setting new parameters replaces them whole and
 * refreshes.
 */
#include "platform/design_system/components/charts/nuvra_bar_chart.h"

#include "platform/design_system/components/charts/bar_chart_geometry.h"

namespace nuvra::design {

NuvraBarChart::NuvraBarChart(NuvraBarChartParams params, QWidget* parent) : AxisChart(parent), params_(std::move(params)) {
    // Refreshing has to wait for this constructor's body: during the base constructor params_ does
    // not exist and virtual calls would not reach these overrides.
    refresh();
}

void NuvraBarChart::setParams(NuvraBarChartParams params) {
    params_ = std::move(params);
    refresh();
}

AxisChart::Shape NuvraBarChart::shape() const {
    // A hidden legend is another legend, so switching it rebuilds the entries.
    const void* legendSource = params_.options.showLegend ? params_.data.get() : nullptr;
    return {params_.title, params_.height, true, legendSource};
}

QList<ChartLegendItem> NuvraBarChart::legendItems() const {
    QList<ChartLegendItem> items;
    if (!params_.data || !params_.options.showLegend) return items;
    // mid() stops at the end of a shorter list, so no length check is needed.
    for (const NuvraBarDatum& datum : params_.data->mid(0, kBarChartLegendLimit)) items.append({datum.label, datum.color});
    return items;
}

std::shared_ptr<const ChartPainter> NuvraBarChart::makePainter(const ChartColors& colors, std::optional<QPointF> pointer) const {
    return std::make_shared<const BarChartPainter>(
        BarChartPaintInput{params_.data, params_.unitLabel, params_.xAxisTitle, colors, params_.options, pointer});
}

}  // namespace nuvra::design
