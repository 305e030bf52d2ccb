#pragma once

#include "platform/common/json.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace nuvra::lab {

// The KPI dashboard's card order, visibility and palette.
struct LabDashboardConfig {
    QStringList cardOrder;
    QMap<QString, bool> cardVisibility;
    QString paletteId = QStringLiteral("high_contrast");

    static const QStringList& cardIds();
    static LabDashboardConfig defaultConfig();
    // Unknown cards are dropped, missing ones appended and visible.
    static LabDashboardConfig fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const LabDashboardConfig&) const = default;
};

}  // namespace nuvra::lab
