/*
 * Counts attendance per student and section from closed sessions and grades absence against
 * thresholds. The private tallies function holds the one counting query; the public functions
 * narrow it to a section, a student or a facility and choose the order. studentTotalsOf adds the
 * section tallies up per student, and facilityAbsenceAlerts goes through a facility's sections and
 * keeps the tallies that reach a level. The two SQL fragments at the top define which sessions
 * count for a student, and excuse_effect.cpp builds on them too.
 */
#include "sandbox/education/section_tallies.h"

#include "sandbox/education/attendance_routes.h"
#include "sandbox/sandbox_database.h"

#include <QSqlQuery>

namespace nuvra::sandbox::education {

// A running enrolment appears with left_at NULL, so one condition covers both running and ended
// periods. The query that uses it must name it p.
const char kEnrolmentPeriods[] =
    "(SELECT section_id, student_id, enrolled_at, NULL AS left_at FROM edu_enrolments "
    "UNION ALL SELECT section_id, student_id, enrolled_at, left_at FROM edu_past_enrolments)";

// The start is included and the end is not, so a session opened at the very moment a student
// leaves is not counted for that period. The sessions table must be aliased s.
const char kHeldWhileEnrolled[] =
    "(p.enrolled_at IS NULL OR s.opened_at >= p.enrolled_at) AND (p.left_at IS NULL OR s.opened_at < p.left_at)";

namespace {

// Which tallies: narrowed by section, student or facility, each when not empty.
struct TallyScope {
    QString sectionId;
    QString studentId;
    QString facility;
};

// Sessions opened before the student joined or after the student left are none
// of theirs; an enrolment without a time dates from before any session.
QList<StudentTally> tallies(SandboxDatabase& db, const TallyScope& scope, const char* order) {
    // The session conditions stand in the join rather than in WHERE, so a student without any
    // counted session still gets a row, with total 0. Grouping by section and student merges the
    // periods of someone who left and came back. A closed session without a record raises only the
    // total. The order is pasted into the SQL unbound, so it must be fixed text.
    QSqlQuery q = db.run(
        QStringLiteral("SELECT p.section_id, st.id, st.student_number, st.full_name, "
                       "COALESCE(SUM(r.status = 'PRESENT'), 0), COALESCE(SUM(r.status = 'EXCUSED'), 0), COUNT(s.id), "
                       "COALESCE(SUM(r.status = 'PENDING_REVIEW'), 0) "
                       "FROM %1 p JOIN edu_students st ON st.id = p.student_id "
                       "JOIN edu_sections c ON c.id = p.section_id "
                       "LEFT JOIN edu_courses k ON k.id = c.course_id "
                       "LEFT JOIN edu_sessions s ON s.section_id = p.section_id AND s.status = 'CLOSED' "
                       "AND %3 "
                       "LEFT JOIN edu_records r ON r.session_id = s.id AND r.student_id = p.student_id "
                       "WHERE (? = '' OR p.section_id = ?) AND (? = '' OR p.student_id = ?) AND (? = '' OR c.facility = ?) "
                       "GROUP BY p.section_id, st.id ORDER BY %2")
            .arg(QLatin1String(kEnrolmentPeriods), QLatin1String(order), QLatin1String(kHeldWhileEnrolled)),
        {scope.sectionId, scope.sectionId, scope.studentId, scope.studentId, scope.facility, scope.facility});
    QList<StudentTally> found;
    while (q.next()) {
        found.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toLongLong(), q.value(5).toLongLong(), q.value(6).toLongLong(), q.value(7).toLongLong()});
    }
    return found;
}

}  // namespace

double StudentTally::absencePct() const { return percent(absent(), total); }

// Adds the counts only; section, id, number and name stay those of the left side.
StudentTally& StudentTally::operator+=(const StudentTally& other) {
    present += other.present;
    excused += other.excused;
    total += other.total;
    pending += other.pending;
    return *this;
}

QList<StudentTally> talliesOf(SandboxDatabase& db, const QString& sectionId, const QString& onlyStudent) {
    return tallies(db, {sectionId, onlyStudent, {}}, "st.full_name, st.id");
}

QList<StudentTally> talliesOfStudent(SandboxDatabase& db, const QString& studentId) {
    return tallies(db, {{}, studentId, {}}, "k.code, c.code, p.section_id");
}

QHash<QString, StudentTally> studentTotalsOf(SandboxDatabase& db, const QString& facility) {
    QHash<QString, StudentTally> totals;
    for (const StudentTally& tally : tallies(db, {{}, {}, facility}, "st.id")) {
        StudentTally& sum = totals[tally.id];
        // operator[] creates an empty tally for a student seen first, recognised by its empty id.
        // It gets the student's identity but no section, as the sum spans several: 3 present of 10
        // and 4 of 5 become 7 of 15.
        if (sum.id.isEmpty()) sum = StudentTally{{}, tally.id, tally.number, tally.name};
        sum += tally;
    }
    return totals;
}

QString warningLevel(double absencePct, int warningPct, int criticalPct) {
    // Critical is tested first, since a value that reaches it normally passes the warning limit
    // too. Both limits are inclusive: with 10 and 20, 10.0 is WARNING and 20.0 is CRITICAL.
    if (absencePct >= criticalPct) return QStringLiteral("CRITICAL");
    if (absencePct >= warningPct) return QStringLiteral("WARNING");
    return QStringLiteral("NONE");
}

// Each limit falls back on its own: a NULL keeps the default of AbsenceThresholds for that one
// while the other is still taken.
AbsenceThresholds thresholdsOf(const QVariant& warningPct, const QVariant& criticalPct) {
    AbsenceThresholds thresholds;
    if (!warningPct.isNull()) thresholds.warningPct = warningPct.toInt();
    if (!criticalPct.isNull()) thresholds.criticalPct = criticalPct.toInt();
    return thresholds;
}

AbsenceThresholds sectionThresholds(SandboxDatabase& db, const QString& sectionId) {
    QSqlQuery q = db.run("SELECT absence_warning_pct, absence_critical_pct FROM edu_sections WHERE id = ?", {sectionId});
    // An unknown section gets the defaults instead of an error.
    return q.next() ? thresholdsOf(q.value(0), q.value(1)) : AbsenceThresholds{};
}

// An empty termId takes the sections of all terms. Alerts come out by course code, then section
// code, then student name, because talliesOf sorts within each section.
QList<SectionAlert> facilityAbsenceAlerts(SandboxDatabase& db, const QString& facility, const QString& termId) {
    QSqlQuery sections = db.run(
        "SELECT c.id, c.code, k.code, k.name, c.absence_warning_pct, c.absence_critical_pct FROM edu_sections c "
        "LEFT JOIN edu_courses k ON k.id = c.course_id WHERE c.facility = ? AND (? = '' OR c.term_id = ?) "
        "ORDER BY k.code, c.code",
        {facility, termId, termId});
    QList<SectionAlert> alerts;
    while (sections.next()) {
        const AbsenceThresholds thresholds = thresholdsOf(sections.value(4), sections.value(5));
        for (const StudentTally& tally : talliesOf(db, sections.value(0).toString())) {
            const QString level = thresholds.levelOf(tally);
            // A student without a counted session has no share of absence to judge, so no alert is
            // made whatever the level.
            if (tally.total == 0 || level == u"NONE") continue;
            alerts.append({sections.value(0).toString(), sections.value(1).toString(), sections.value(2).toString(),
                           sections.value(3).toString(), tally, level});
        }
    }
    return alerts;
}

}  // namespace nuvra::sandbox::education
