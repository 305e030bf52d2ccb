#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <utility>

namespace nuvra::lab {

// A chart palette of the KPI dashboard: chart colours in order and, for some
// palettes, colours of upper-case statuses in a fixed map order.
struct LabDashboardPalette {
    QString id;
    QString nameKey;
    QList<QColor> chartColors;
    QList<std::pair<QString, QColor>> statusColors;

    // The four palettes in their fixed order.
    static const QList<LabDashboardPalette>& all();
    // "high_contrast" when no palette has the id.
    static const LabDashboardPalette& findById(const QString& id);

    // The chart colour at `index` modulo the colour count.
    QColor chartColor(int index) const;
    // Exact status, else the first mapped status inside it, else the chart colour of `index`.
    QColor getStatusColor(const QString& status, int index) const;
};

}  // namespace nuvra::lab
