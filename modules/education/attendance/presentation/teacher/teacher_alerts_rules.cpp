/*
 * Counts, filters, orders and formats attendance alerts; each function works only on its
 * arguments, and the critical test is shared so that the counts and the filter agree.
 */
#include "modules/education/attendance/presentation/teacher/teacher_alerts_rules.h"

namespace nuvra::attendance {

namespace {

bool isCritical(const TeacherAlertItem& alert) { return alert.warningLevel == QLatin1String(kAlertLevelCritical); }

}  // namespace

AlertCounts alertCounts(const QList<TeacherAlertItem>& alerts) {
    AlertCounts counts;
    counts.total = int(alerts.size());
    counts.critical = int(std::count_if(alerts.begin(), alerts.end(), isCritical));
    // Taken as the rest, so the two parts always add up to the total: 10 alerts with 3 critical
    // leave 7.
    counts.warning = counts.total - counts.critical;
    return counts;
}

QList<TeacherAlertItem> shownAlerts(const QList<TeacherAlertItem>& alerts, const QString& level, const QString& query,
                                    RosterSortMode mode) {
    const QString trimmed = query.trimmed();
    QList<TeacherAlertItem> kept;
    for (const TeacherAlertItem& alert : alerts) {
        // A level that is neither critical nor warning, such as ALL, passes both tests and leaves
        // the choice to the query.
        if (level == QLatin1String(kAlertLevelCritical) && !isCritical(alert)) continue;
        if (level == QLatin1String(kAlertLevelWarning) && isCritical(alert)) continue;
        const QString text =
            QStringList{alert.fullName, alert.studentNumber, alert.courseCode, alert.courseName}.join(QLatin1Char(' '));
        if (!trimmed.isEmpty() && !matchesNormalizedQuery(text, trimmed)) continue;
        kept << alert;
    }
    return sortRosterItems<TeacherAlertItem>(
        kept, [](const TeacherAlertItem& alert) { return alert.absencePct; }, mode,
        [](const TeacherAlertItem& alert) { return alert.fullName; },
        [](const TeacherAlertItem& alert) { return alert.studentNumber; });
}

// 20 reads as 20.0% and 12.34 as 12.3%, with a point in every language because QString::number()
// ignores the locale.
QString absencePercentText(double percent) { return QString::number(percent, 'f', 1) + QLatin1Char('%'); }

}  // namespace nuvra::attendance
