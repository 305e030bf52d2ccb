#pragma once

#include "modules/education/attendance/domain/roster_ordering.h"
#include "modules/education/attendance/domain/teacher_records.h"

#include <QList>
#include <QString>

namespace nuvra::attendance {

inline constexpr char kAlertLevelAll[] = "ALL";
inline constexpr char kAlertLevelCritical[] = "CRITICAL";
inline constexpr char kAlertLevelWarning[] = "WARNING";

struct AlertCounts {
    int total = 0;
    int critical = 0;
    int warning = 0;

    bool operator==(const AlertCounts&) const = default;
};
// Over every loaded alert; any level but critical counts as a warning.
AlertCounts alertCounts(const QList<TeacherAlertItem>& alerts);
// The alerts of the level that the query finds, in the sort mode's order.
QList<TeacherAlertItem> shownAlerts(const QList<TeacherAlertItem>& alerts, const QString& level, const QString& query,
                                    RosterSortMode mode);
// One decimal and a percent sign.
QString absencePercentText(double percent);

}  // namespace nuvra::attendance
