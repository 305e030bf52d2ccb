#pragma once

#include "modules/laboratory/contracts/analytics/lab_analytics_records.h"
#include "modules/laboratory/presentation/reporting/lab_analytics_layout.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra::lab {

// What the user may see of the command center: its two tabs.
struct LabCommandCenterAccess {
    bool operations = false;
    bool kpis = false;
};

inline constexpr int kLabOperationsTab = 0;
inline constexpr int kLabKpiTab = 1;

// The tab at start: KPIs when asked for ("kpis" or "kpi") and allowed, or
// when only KPIs are allowed.
int labInitialCommandCenterTab(const QString& requestedTab, LabCommandCenterAccess access);
// A later `tab` route argument: only "kpis" selects the KPIs, anything else
// the operations; none when the selection stays.
std::optional<int> labLaterCommandCenterTab(const std::optional<QString>& tab, LabCommandCenterAccess access, int currentTab);

// Operations tiles: 6 above 1100, 3 above 650, else 2 (narrower below 400).
LabTileGrid labCommandCenterTileGrid(int width);

// "2.5h", "3m", "< 1m"; "0.0h" when not above 0.
QString labFormatLeadTime(double hours);
// "+12.5% (340)"; a snapshot without a trend reads "+0.0% (0)".
QString labTrendText(const LabKpiTrendDTO& trend);
// The first five stages with any count, in server order.
std::vector<LabStagePerformanceDTO> labActiveStages(const std::vector<LabStagePerformanceDTO>& stages);
// The name for the language; "INITIAL" is `defaultExecution`; empty gives the code.
QString labStageName(const LabStagePerformanceDTO& stage, const QString& language, const QString& defaultExecution);

}  // namespace nuvra::lab
