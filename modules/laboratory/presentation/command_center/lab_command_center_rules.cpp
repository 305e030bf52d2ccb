/*
 * Decides which tab to show, how the tiles are laid out and how snapshot figures read as text. The
 * functions work on their arguments alone and touch no widget or shared state, so the page can
 * call them in any order.
 */
#include "modules/laboratory/presentation/command_center/lab_command_center_rules.h"

#include <cmath>

namespace nuvra::lab {

int labInitialCommandCenterTab(const QString& requestedTab, LabCommandCenterAccess access) {
    const bool asked = requestedTab == QLatin1String("kpis") || requestedTab == QLatin1String("kpi");
    // With no rights at all this falls through to the operations tab.
    if ((asked && access.kpis) || (!access.operations && access.kpis)) return kLabKpiTab;
    return kLabOperationsTab;
}

std::optional<int> labLaterCommandCenterTab(const std::optional<QString>& tab, LabCommandCenterAccess access, int currentTab) {
    if (!tab) return std::nullopt;
    if (*tab == QLatin1String("kpis")) {
        // Asking for KPIs without the right leaves the tab as it is and does not fall back to
        // operations.
        if (access.kpis && currentTab != kLabKpiTab) return kLabKpiTab;
        return std::nullopt;
    }
    if (access.operations && currentTab != kLabOperationsTab) return kLabOperationsTab;
    return std::nullopt;
}

LabTileGrid labCommandCenterTileGrid(int width) {
    if (width > 1100) return {6, 1.5};
    if (width > 650) return {3, 1.6};
    return {2, width >= 400 ? 1.65 : 1.55};
}

QString labFormatLeadTime(double hours) {
    // Written as a negation so that NaN, which fails every comparison, also gives "0.0h".
    if (!(hours > 0)) return QStringLiteral("0.0h");
    if (hours >= 0.1) return QString::number(hours, 'f', 1) + QLatin1Char('h');
    // Adding 0.5 before the floor rounds halves up: 0.0125 hours is 0.75 minutes, 1.25 after
    // adding, so "1m"; 0.005 hours is 0.3 minutes, 0.8 after adding, so "< 1m".
    const auto minutes = qint64(std::floor(hours * 60 + 0.5));
    if (minutes > 0) return QString::number(minutes) + QLatin1Char('m');
    return QStringLiteral("< 1m");
}

QString labTrendText(const LabKpiTrendDTO& trend) {
    // Negative numbers bring their own minus sign from QString::number.
    const QString sign = trend.changePercent >= 0 ? QStringLiteral("+") : QString();
    return sign + QString::number(trend.changePercent, 'f', 1) + QStringLiteral("% (") +
           QString::number(trend.currentPeriodValue) + QLatin1Char(')');
}

std::vector<LabStagePerformanceDTO> labActiveStages(const std::vector<LabStagePerformanceDTO>& stages) {
    std::vector<LabStagePerformanceDTO> active;
    for (const LabStagePerformanceDTO& stage : stages) {
        const qint64 sum = stage.scheduledCount + stage.pendingCount + stage.inProgressCount + stage.measuredCount +
                           stage.verifiedCount + stage.overdueCount;
        if (sum <= 0) continue;
        active.push_back(stage);
        if (active.size() == 5) break;
    }
    return active;
}

QString labStageName(const LabStagePerformanceDTO& stage, const QString& language, const QString& defaultExecution) {
    // Tested before the names, so a name sent by the server for INITIAL is ignored.
    if (stage.stageCode == QLatin1String("INITIAL")) return defaultExecution;
    const QString& name = language == QLatin1String("ar") ? stage.stageNameAr : stage.stageNameEn;
    return name.isEmpty() ? stage.stageCode : name;
}

}  // namespace nuvra::lab
