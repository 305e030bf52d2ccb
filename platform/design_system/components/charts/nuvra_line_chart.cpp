/*
 * Connects the stored line chart parameters to the shared axis chart, and holds the two series
 * helpers that the grouped bar chart uses as well. New parameters replace the old ones whole, then
 * trigger a refresh.
 */
#include "platform/design_system/components/charts/nuvra_line_chart.h"

#include <algorithm>

namespace nuvra::design {

bool anySeriesHasValues(const NuvraChartSeriesList& series) {
    // The null test must come first, since the iterators dereference the list. A list whose series
    // are all empty gives false, but a series holding just zeros gives true.
    return series && std::any_of(series->begin(), series->end(), [](const auto& s) { return !s.values.isEmpty(); });
}

QList<ChartLegendItem> seriesLegendItems(const NuvraChartSeriesList& series) {
    QList<ChartLegendItem> items;
    if (series) {
        // A series without values still gets its legend entry.
        for (const NuvraChartSeries& s : *series) items.append({s.name, s.color});
    }
    return items;
}

NuvraLineChart::NuvraLineChart(NuvraLineChartParams params, QWidget* parent) : AxisChart(parent), params_(std::move(params)) {
    refresh();
}

void NuvraLineChart::setParams(NuvraLineChartParams params) {
    params_ = std::move(params);
    refresh();
}

AxisChart::Shape NuvraLineChart::shape() const {
    // An empty chart is flagged here through the third field, while the legend source remains the
    // list's address.
    return {params_.title, params_.height, anySeriesHasValues(params_.series), params_.series.get()};
}

QList<ChartLegendItem> NuvraLineChart::legendItems() const { return seriesLegendItems(params_.series); }

std::shared_ptr<const ChartPainter> NuvraLineChart::makePainter(const ChartColors& colors, std::optional<QPointF> pointer) const {
    return std::make_shared<const LineChartPainter>(LineChartPaintInput{params_.series, params_.xLabels, params_.fullXLabels,
                                                                        params_.unitLabel, params_.xAxisTitle, colors,
                                                                        params_.options, pointer});
}

}  // namespace nuvra::design
