/*
 * Runs one INSERT ... SELECT that turns an approved excuse into attendance records. It takes the
 * enrolment periods and the held-while-enrolled condition from the SQL fragments in
 * section_tallies.cpp, so the statement must keep their aliases p and s.
 */
#include "sandbox/education/excuse_effect.h"

#include "sandbox/education/section_tallies.h"
#include "sandbox/sandbox_database.h"

namespace nuvra::sandbox::education {

// DISTINCT collapses a session matched by more than one enrolment period. On a conflict only a
// REJECTED record is overwritten, so a second run leaves the records of the first as they are. An
// excuse that is not APPROVED selects no rows.
void applyApprovedExcuse(SandboxDatabase& db, const QString& excuseId) {
    // "WHERE true" tells SQLite the ON CONFLICT belongs to the insert, not to a join.
    db.run(QStringLiteral("INSERT INTO edu_records (session_id, student_id, status, methods, source, justification, recorded_at) "
                          "SELECT DISTINCT s.id, x.student_id, 'EXCUSED', '', 'EXCUSE', x.reason, ? FROM edu_excuses x "
                          "JOIN %1 p ON p.section_id = x.section_id AND p.student_id = x.student_id "
                          "JOIN edu_sessions s ON s.section_id = x.section_id AND s.status = 'CLOSED' "
                          "AND s.opened_at <= x.created_at AND %2 "
                          "WHERE x.id = ? AND x.status = 'APPROVED' AND true "
                          "ON CONFLICT (session_id, student_id) DO UPDATE SET status = 'EXCUSED', source = 'EXCUSE', "
                          "justification = excluded.justification, recorded_at = excluded.recorded_at "
                          "WHERE edu_records.status = 'REJECTED'")
               .arg(QLatin1String(kEnrolmentPeriods), QLatin1String(kHeldWhileEnrolled)),
           {SandboxDatabase::timestamp(db.now()), excuseId});
}

}  // namespace nuvra::sandbox::education
