#pragma once

#include "modules/education/attendance/domain/department_records.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace nuvra::attendance {

inline constexpr int kOverviewTileHeight = 126;
inline constexpr int kOverviewTileGap = 16;

// The department shell's tabs, by index.
enum DepartmentTab { overviewTab = 0, structureTab, studentsTab, instructorsTab, timetableTab, alertsTab, governanceTab };

// Columns of the indicator grid at the width it has.
int overviewKpiColumns(int width);
// Remaining time of a live session in whole minutes, rounded up ("2m" for 61 s).
QString liveMinutesText(qint64 remainingSeconds);
// "Fall (2026-1)"; an absent code leaves the parentheses empty.
QString termBadgeLabel(const QString& name, const std::optional<QString>& code);

struct OverviewTile {
    QString labelKey;
    QString value;
    QString caption;
    QString icon;
    design::NuvraKpiAccent accent = design::NuvraKpiAccent::primary;
    int tab = overviewTab;
};
// The six indicator tiles, captions translated.
QList<OverviewTile> overviewTiles(const DepartmentKpis& kpis);

// The label keys and counts of a summary's rows; absent counts are left out.
QList<QPair<QString, qint64>> summaryRows(const DepartmentSummary& summary);

}  // namespace nuvra::attendance
