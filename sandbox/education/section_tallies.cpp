#include "sandbox/education/section_tallies.h"

#include "sandbox/education/attendance_routes.h"
#include "sandbox/sandbox_database.h"

#include <QSqlQuery>

namespace nuvra::sandbox::education {

constexpr int kDefaultWarningPct = 15;
constexpr int kDefaultCriticalPct = 25;

double StudentTally::absencePct() const { return percent(absent(), total); }

// Sessions opened before the student joined the section are none of theirs; an
// enrolment without a time dates from before any session.
QList<StudentTally> talliesOf(SandboxDatabase& db, const QString& sectionId, const QString& onlyStudent) {
    QSqlQuery q = db.run(
        "SELECT st.id, st.student_number, st.full_name, "
        "(SELECT COUNT(*) FROM edu_sessions s JOIN edu_records r ON r.session_id = s.id AND r.student_id = st.id "
        " WHERE s.section_id = e.section_id AND s.status = 'CLOSED' AND r.status = 'PRESENT' AND (e.enrolled_at IS NULL OR "
        "s.opened_at >= e.enrolled_at)), "
        "(SELECT COUNT(*) FROM edu_sessions s JOIN edu_records r ON r.session_id = s.id AND r.student_id = st.id "
        " WHERE s.section_id = e.section_id AND s.status = 'CLOSED' AND r.status = 'EXCUSED' AND (e.enrolled_at IS NULL OR "
        "s.opened_at >= e.enrolled_at)), "
        "(SELECT COUNT(*) FROM edu_sessions s WHERE s.section_id = e.section_id AND s.status = 'CLOSED' AND (e.enrolled_at IS "
        "NULL OR s.opened_at >= e.enrolled_at)) "
        "FROM edu_enrolments e JOIN edu_students st ON st.id = e.student_id WHERE e.section_id = ? "
        "AND (? = '' OR st.id = ?) ORDER BY st.full_name",
        {sectionId, onlyStudent, onlyStudent});
    QList<StudentTally> tallies;
    while (q.next()) {
        tallies.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toLongLong(),
                        q.value(4).toLongLong(), q.value(5).toLongLong()});
    }
    return tallies;
}

QString warningLevel(double absencePct, int warningPct, int criticalPct) {
    if (absencePct >= criticalPct) return QStringLiteral("CRITICAL");
    if (absencePct >= warningPct) return QStringLiteral("WARNING");
    return QStringLiteral("NONE");
}

QList<SectionAlert> facilityAbsenceAlerts(SandboxDatabase& db, const QString& facility, const QString& termId) {
    QSqlQuery sections = db.run(
        "SELECT c.id, c.code, k.code, k.name, c.absence_warning_pct, c.absence_critical_pct FROM edu_sections c "
        "LEFT JOIN edu_courses k ON k.id = c.course_id WHERE c.facility = ? AND (? = '' OR c.term_id = ?) "
        "ORDER BY k.code, c.code",
        {facility, termId, termId});
    QList<SectionAlert> alerts;
    while (sections.next()) {
        const int warning = sections.value(4).isNull() ? kDefaultWarningPct : sections.value(4).toInt();
        const int critical = sections.value(5).isNull() ? kDefaultCriticalPct : sections.value(5).toInt();
        for (const StudentTally& tally : talliesOf(db, sections.value(0).toString())) {
            const QString level = warningLevel(tally.absencePct(), warning, critical);
            if (tally.total == 0 || level == u"NONE") continue;
            alerts.append({sections.value(0).toString(), sections.value(1).toString(), sections.value(2).toString(),
                           sections.value(3).toString(), tally, level});
        }
    }
    return alerts;
}

}  // namespace nuvra::sandbox::education
