/*
 * Turns department figures into what the overview page displays, without creating widgets.
 * overviewTiles() and summaryRows() map the records to ordered lists that the page walks to build
 * its cards, while the smaller functions format a time or a term and choose a column count.
 * Nothing is stored between calls, so a result depends on the arguments and, for captions, on the
 * translated texts.
 */
#include "modules/education/attendance/presentation/department/department_overview_rules.h"

#include "modules/education/attendance/presentation/education_text.h"

namespace nuvra::attendance {

namespace {

using design::NuvraKpiAccent;
using edutext::et;

QString n(qint64 value) { return QString::number(value); }
QString pair(qint64 first, qint64 second) { return n(first) + QStringLiteral(" / ") + n(second); }

}  // namespace

// The limits belong to the wider layout: 619 gives 1 column, 620 gives 2, 999 still 2 and 1000
// gives 3.
int overviewKpiColumns(int width) {
    if (width >= 1000) return 3;
    if (width >= 620) return 2;
    return 1;
}

QString liveMinutesText(qint64 remainingSeconds) {
    // Adding 59 before the division rounds up: 60 s gives 119 / 60 = 1 and 61 s gives 120 / 60 =
    // 2. The test for zero keeps an overrun session at "0m"; without it -120 s would give -61 / 60
    // = -1.
    const qint64 minutes = remainingSeconds <= 0 ? 0 : (remainingSeconds + 59) / 60;
    return n(minutes) + QLatin1Char('m');
}

QString termBadgeLabel(const QString& name, const std::optional<QString>& code) {
    return name + QStringLiteral(" (") + code.value_or(QString()) + QLatin1Char(')');
}

// The order is the display order, and the page also numbers its cards by it. Labels are returned
// as keys for the page to translate, whereas captions are already translated here.
QList<OverviewTile> overviewTiles(const DepartmentKpis& k) {
    // Both levels add up to the tile's value, but the critical ones alone decide its accent: 1
    // critical and 5 warnings show 6 in danger, 0 and 5 show 5 in warning.
    const qint64 absences = k.criticalStudents + k.warningStudents;
    const qint64 pending = k.pendingReviews + k.pendingRosters;
    // The linked accounts tile turns to success only at exactly 0 unlinked students, while the
    // tests for sections, critical students and pending work use <= 0.
    return {
        {QStringLiteral("edu_kpi_total_students"), n(k.totalStudents),
         et("edu_kpi_morning_evening",
            {{QStringLiteral("morning"), n(k.morningStudents)}, {QStringLiteral("evening"), n(k.eveningStudents)}}),
         QStringLiteral("school"), NuvraKpiAccent::primary, studentsTab},
        {QStringLiteral("edu_kpi_linked_accounts"), pair(k.linkedStudents, k.totalStudents),
         et("edu_kpi_pending_claim", {{QStringLiteral("count"), n(k.unlinkedStudents)}}), QStringLiteral("verified_user"),
         k.unlinkedStudents == 0 ? NuvraKpiAccent::success : NuvraKpiAccent::info, studentsTab},
        {QStringLiteral("edu_kpi_groups_sections"), pair(k.totalGroups, k.totalSections),
         et("edu_kpi_courses_count", {{QStringLiteral("courses"), n(k.totalCourses)}}), QStringLiteral("account_tree"),
         NuvraKpiAccent::info, structureTab},
        {QStringLiteral("edu_kpi_instructors"), n(k.totalInstructors),
         et("edu_kpi_unassigned_sections", {{QStringLiteral("count"), n(k.unassignedSections)}}), QStringLiteral("co_present"),
         k.unassignedSections <= 0 ? NuvraKpiAccent::success : NuvraKpiAccent::warning, instructorsTab},
        {QStringLiteral("edu_kpi_absence_alerts"), n(absences),
         et("edu_kpi_crit_warn_sub",
            {{QStringLiteral("crit"), n(k.criticalStudents)}, {QStringLiteral("warn"), n(k.warningStudents)}}),
         QStringLiteral("warning_amber_rounded"), k.criticalStudents <= 0 ? NuvraKpiAccent::warning : NuvraKpiAccent::danger,
         alertsTab},
        {QStringLiteral("edu_dept_open_reviews"), n(pending),
         et("edu_dept_open_sessions") + QStringLiteral(": ") + n(k.openSessions), QStringLiteral("checklist"),
         pending <= 0 ? NuvraKpiAccent::success : NuvraKpiAccent::warning, governanceTab},
    };
}

// Keeps the order of the table below, which is therefore the order of the rows on a card.
QList<QPair<QString, qint64>> summaryRows(const DepartmentSummary& s) {
    const QPair<const char*, std::optional<qint64>> all[] = {{"edu_dept_open_reviews", s.openReviews},
                                                             {"edu_dept_pending_edits", s.pendingEdits},
                                                             {"edu_dept_info_requested", s.infoRequested},
                                                             {"edu_dept_pending_rosters", s.pendingRosters},
                                                             {"edu_dept_open_sessions", s.openSessions}};
    QList<QPair<QString, qint64>> rows;
    for (const auto& [key, count] : all) {
        // Tests whether a count is present, not its value: a count of 0 keeps its row.
        if (count) rows.append({QString::fromLatin1(key), *count});
    }
    return rows;
}

}  // namespace nuvra::attendance
