#pragma once

#include "modules/laboratory/services/dashboard/lab_dashboard_palette.h"
#include "platform/common/json.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::lab {

// The KPI dashboard's cards in their canonical order, with their title keys
// and Material icon names.
class LabDashboardCardIds {
public:
    static const QStringList& all();
    // Unknown ids: the id itself.
    static QString getTitleKey(const QString& id);
    // Unknown ids: a generic dashboard icon.
    static QString getIcon(const QString& id);
};

// The KPI dashboard's card order, visibility and palette.
struct LabDashboardConfig {
    QStringList cardOrder;
    QMap<QString, bool> cardVisibility;
    QString paletteId = QStringLiteral("high_contrast");

    static const QStringList& cardIds() { return LabDashboardCardIds::all(); }
    static LabDashboardConfig defaultConfig();
    // Never fails: unknown cards are dropped, missing ones appended; a card
    // is shown only when its flag is true, missing or null.
    static LabDashboardConfig fromJson(const Json& json);
    // The visibility in canonical card order, other ids after them.
    Json toJson() const;

    LabDashboardConfig copyWith(std::optional<QStringList> order = std::nullopt,
                                std::optional<QMap<QString, bool>> visibility = std::nullopt,
                                std::optional<QString> palette = std::nullopt) const;
    // True when the map has no entry for the id.
    bool isVisible(const QString& id) const;
    const LabDashboardPalette& palette() const { return LabDashboardPalette::findById(paletteId); }

    bool operator==(const LabDashboardConfig&) const = default;
};

}  // namespace nuvra::lab
