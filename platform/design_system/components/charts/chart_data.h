#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace nuvra::design {

// One line of a line chart, one bar colour of a grouped bar chart.
struct NuvraChartSeries {
    QString name{};
    QList<double> values{};  // value j belongs to x label j
    QColor color{};
};

// One bar of a bar chart, one slice of a donut.
struct NuvraBarDatum {
    QString label{};
    double value = 0;
    QColor color{};
};

// Callers hand over immutable shared lists; a chart decides whether to draw
// again by comparing the list it holds with the new one by identity, so a
// caller that changes data builds a new list.
using NuvraChartSeriesList = std::shared_ptr<const QList<NuvraChartSeries>>;
using NuvraBarDataList = std::shared_ptr<const QList<NuvraBarDatum>>;
using NuvraChartLabels = std::shared_ptr<const QStringList>;

template <typename T>
std::shared_ptr<const QList<T>> makeChartList(QList<T> items) {
    return std::make_shared<const QList<T>>(std::move(items));
}
inline NuvraChartLabels makeChartLabels(QStringList labels) { return std::make_shared<const QStringList>(std::move(labels)); }

}  // namespace nuvra::design
