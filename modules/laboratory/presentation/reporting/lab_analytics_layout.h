#pragma once

#include "modules/laboratory/contracts/analytics/lab_analytics_records.h"
#include "modules/laboratory/services/dashboard/lab_dashboard_config.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra::lab {

// Columns of a tile grid and the tiles' width-to-height ratio.
struct LabTileGrid {
    int columns = 2;
    double ratio = 1.65;
    bool operator==(const LabTileGrid&) const = default;
};

// The analytics tiles: 6 from 1150, 3 above 650, else 2 (narrower below 400).
LabTileGrid labAnalyticsTileGrid(int width);

// The configuration's cards to draw, in order: visible and known.
QStringList labVisibleCards(const LabDashboardConfig& config);
// Cards walked in order into rows of one or two; from 960 wide a card other
// than the tiles pairs with a next one that is not the tiles.
std::vector<QStringList> labRowSlots(const QStringList& visibleCards, int width);
// A two-card slot puts its cards side by side from 900 wide.
bool labSlotSideBySide(int slotWidth);

// "+4.0%", "-2.5%"; none without a change.
std::optional<QString> labChangeBadgeText(std::optional<double> change);
design::NuvraKpiAccent labMetricAccent(const QString& metricKey, std::optional<double> change);
// "12.5h" / "96.5%"; "—" when absent.
QString labHoursText(std::optional<double> hours);
QString labPercentText(std::optional<double> percent);
// Arabic for "ar" when given, else English when given, else the code.
QString labTestDisplayName(const LabTestPerformanceDTO& test, const QString& language);

}  // namespace nuvra::lab
