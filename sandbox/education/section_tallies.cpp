#include "sandbox/education/section_tallies.h"

#include "sandbox/education/attendance_routes.h"
#include "sandbox/sandbox_database.h"

#include <QSqlQuery>

namespace nuvra::sandbox::education {

double StudentTally::absencePct() const { return percent(absent(), total); }

QList<StudentTally> talliesOf(SandboxDatabase& db, const QString& sectionId, const QString& onlyStudent) {
    QSqlQuery q = db.run(
        "SELECT st.id, st.student_number, st.full_name, "
        "(SELECT COUNT(*) FROM edu_sessions s JOIN edu_records r ON r.session_id = s.id AND r.student_id = st.id "
        " WHERE s.section_id = e.section_id AND s.status = 'CLOSED' AND r.status = 'PRESENT'), "
        "(SELECT COUNT(*) FROM edu_sessions s JOIN edu_records r ON r.session_id = s.id AND r.student_id = st.id "
        " WHERE s.section_id = e.section_id AND s.status = 'CLOSED' AND r.status = 'EXCUSED'), "
        "(SELECT COUNT(*) FROM edu_sessions s WHERE s.section_id = e.section_id AND s.status = 'CLOSED') "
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

}  // namespace nuvra::sandbox::education
