/*
 * Puts a chart's data in the order and extent it is drawn in, and finds a measure's legend name.
 * arrangedChart sorts and cuts a list of category indexes, then rebuilds the categories and the
 * series from that one list, so values stay with their categories. Its input is left as it was.
 */
#include "sandbox/reporting/report_chart_data.h"

#include <algorithm>
#include <numeric>

namespace nuvra::sandbox::reporting {

double ChartData::value(int series, int category) const {
    if (series < 0 || series >= this->series.size()) return 0;
    const QList<double>& values = this->series[series].values;
    return category >= 0 && category < values.size() ? values[category] : 0;
}

ChartData arrangedChart(const ChartData& data, const Json& chartOptions) {
    QList<int> order(data.categories.size());
    std::iota(order.begin(), order.end(), 0);
    const QString direction = readString(readObject(chartOptions, "sorting"), "direction").trimmed().toUpper();
    if (direction == QLatin1String("ASC") || direction == QLatin1String("DESC")) {
        const bool ascending = direction == QLatin1String("ASC");
        // The sort is stable, so ties keep their incoming order: first-series values 10, 40, 10
        // under DESC turn indexes 0, 1, 2 into 1, 0, 2.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return ascending ? data.value(0, a) < data.value(0, b) : data.value(0, a) > data.value(0, b);
        });
    }
    const Json* topN = findMember(chartOptions, "topN");
    if (topN != nullptr && topN->is_number_integer() && topN->get<qint64>() > 0 && topN->get<qint64>() < order.size())
        order = order.mid(0, qsizetype(topN->get<qint64>()));
    ChartData arranged;
    for (const int i : order) arranged.categories << data.categories[i];
    for (int s = 0; s < data.series.size(); ++s) {
        ChartSeries series{data.series[s].name, {}};
        // Read through value(), so a series shorter than the categories is padded with zeros.
        for (const int i : order) series.values << data.value(s, i);
        arranged.series << series;
    }
    return arranged;
}

QString seriesNameOf(const Json& chartOptions, const QString& measureField) {
    for (const Json& entry : readArray(chartOptions, "series")) {
        if (readString(entry, "field").trimmed() != measureField) continue;
        const QString label = readString(entry, "label").trimmed();
        // An entry with a blank label doesn't end the search; a later one for the same field may
        // still name it.
        if (!label.isEmpty()) return label;
    }
    return measureField;
}

}  // namespace nuvra::sandbox::reporting
