#pragma once

#include "platform/common/json.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvra::sandbox::reporting {

// One measure of a chart: its name in the legend and a value per category.
struct ChartSeries {
    QString name;
    QList<double> values;
    bool operator==(const ChartSeries&) const = default;
};

// What a chart draws: its categories and one series per measure it binds.
struct ChartData {
    QStringList categories;
    QList<ChartSeries> series;
    bool operator==(const ChartData&) const = default;
    bool isEmpty() const { return categories.isEmpty(); }
    // The series' value at a category, 0 where it has none.
    double value(int series, int category) const;
};

// The categories ordered by the first series' value as the options' sorting
// asks, then cut to their top N, as the canvas arranges them.
ChartData arrangedChart(const ChartData& data, const Json& chartOptions);

// The measure's name in the legend: the label the options give its series, else the field.
QString seriesNameOf(const Json& chartOptions, const QString& measureField);

}  // namespace nuvra::sandbox::reporting
