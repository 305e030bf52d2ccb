/*
 * Answers a teacher's read requests: their sections, timetable, absence alerts, and a section's
 * history as JSON or as a workbook. The section queries share one SELECT text whose columns are
 * read by position, and each route adds its own WHERE clause. Absence figures come from talliesOf,
 * pass through percent, and are graded by warningLevel against the section's own two thresholds.
 * Routes that list the caller's sections filter by instructor in SQL, while routes that name a
 * section pass its id through EducationAccess first. The history and its export are built from the
 * same JSON.
 */
#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/education/attendance_exports.h"
#include "sandbox/education/attendance_routes.h"
#include "sandbox/education/attendance_workbook.h"
#include "sandbox/education/education_access.h"
#include "sandbox/education/education_rooms.h"
#include "sandbox/education/percent_rounding.h"
#include "sandbox/education/personal_schedule.h"
#include "sandbox/education/section_tallies.h"
#include "sandbox/education/student_endpoints.h"
#include "sandbox/education/student_sessions.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/user_directory.h"

#include <QSqlQuery>

namespace nuvra::sandbox::education {

namespace {

// The caller's sections with their course, term and department.
constexpr char kSectionSelect[] =
    "SELECT c.id, c.code, co.code, co.name, t.name, d.name, c.allowed_methods, c.max_session_minutes, "
    "c.absence_warning_pct, c.absence_critical_pct, "
    "(SELECT COUNT(*) FROM edu_enrolments e WHERE e.section_id = c.id), "
    "(SELECT COUNT(*) FROM edu_sessions s WHERE s.section_id = c.id), c.term_id, c.facility, t.code "
    "FROM edu_sections c LEFT JOIN edu_courses co ON co.id = c.course_id LEFT JOIN edu_terms t ON t.id = c.term_id "
    "LEFT JOIN edu_departments d ON d.facility = c.facility ";

// The section's weekly slots, today's marked, with their rooms' codes.
Json scheduleSlotsJson(SandboxDatabase& db, const QString& sectionId) {
    // Qt numbers the days from Monday = 1 to Sunday = 7. The remainder leaves 1 to 6 as they are
    // and turns 7 into 0, which is the numbering that day_of_week is compared with below.
    const int today = db.now().date().dayOfWeek() % 7;  // 0 = Sunday
    // The LEFT JOIN keeps a slot that has no room. Its room_code is then an empty string, unlike
    // openSessions, which sends null.
    QSqlQuery q = db.run(
        "SELECT s.id, s.day_of_week, s.period_number, s.starts_at, s.ends_at, s.lecture_type, r.code FROM edu_slots s "
        "LEFT JOIN edu_rooms r ON r.id = s.room_id WHERE s.section_id = ? ORDER BY s.day_of_week, s.period_number",
        {sectionId});
    // A section without slots gives an empty list, not null.
    Json weekly = Json::array();
    while (q.next()) {
        weekly.push_back(Json{{"id", toStdString(q.value(0).toString())},
                              {"day_of_week", q.value(1).toInt()},
                              {"period_number", q.value(2).toInt()},
                              {"starts_at", toStdString(q.value(3).toString())},
                              {"ends_at", toStdString(q.value(4).toString())},
                              {"lecture_type", toStdString(q.value(5).toString())},
                              {"room_code", toStdString(q.value(6).toString())},
                              {"is_today", q.value(1).toInt() == today}});
    }
    return weekly;
}

// Expects a query already standing on a row of kSectionSelect and reads it by column index, so the
// order of that SELECT and the numbers here must change together. It runs several further queries
// for the section, so the cost of a listing grows with the number of sections.
Json sectionJson(SandboxDatabase& db, const QSqlQuery& row) {
    const QString id = row.value(0).toString();
    // Course code first, then section code: a course "MA10" with section "B" becomes "MA10 B". The
    // alerts and the history build their labels in the same order.
    const QString label = row.value(2).toString() + u' ' + row.value(1).toString();
    int warnings = 0;
    int criticals = 0;
    // The tallies are computed afresh on each call, so the two counts follow the current records
    // and thresholds. A student adds to at most one of them, because warningLevel returns a single
    // level.
    for (const StudentTally& t : talliesOf(db, id)) {
        const QString level = warningLevel(percent(t.absent(), t.total), row.value(8).toInt(), row.value(9).toInt());
        // Each comparison is a bool that adds 0 or 1.
        warnings += level == u"WARNING";
        criticals += level == u"CRITICAL";
    }
    Json section{{"section_id", toStdString(id)},
                 {"label", toStdString(label)},
                 {"course_code", toStdString(row.value(2).toString())},
                 {"section_code", toStdString(row.value(1).toString())},
                 {"course_name", toStdString(row.value(3).toString())},
                 {"term", toStdString(row.value(14).toString())},
                 {"term_name", toStdString(row.value(4).toString())},
                 {"department_name", toStdString(row.value(5).toString())},
                 {"allowed_methods", methodList(row.value(6).toString())},
                 {"max_session_minutes", row.value(7).toInt()},
                 {"absence_warning_pct", row.value(8).toInt()},
                 {"absence_critical_pct", row.value(9).toInt()},
                 {"enrolled_count", row.value(10).toInt()},
                 {"sessions_count", row.value(11).toInt()},
                 {"warning_count", warnings},
                 {"critical_count", criticals},
                 {"schedule_slots", scheduleSlotsJson(db, id)},
                 {"available_rooms", facilityRooms(db, row.value(13).toString())}};
    // The end time is checked besides the status, so a session that ran out without being closed
    // is not reported as open.
    QSqlQuery open =
        db.run("SELECT id, methods, ends_at FROM edu_sessions WHERE section_id = ? AND status = 'OPEN' AND ends_at > ?",
               {id, SandboxDatabase::timestamp(db.now())});
    // The open_session key exists only while a session is running; a reader must test for the key
    // and not for null. One row is enough, since opening a session is refused while another is
    // still running.
    if (open.next()) {
        section["open_session"] = Json{{"id", toStdString(open.value(0).toString())},
                                       {"methods", methodList(open.value(1).toString())},
                                       {"ends_at", toStdString(open.value(2).toString())}};
    }
    return section;
}

// Gives one student's totals together with a line for each session of the section. The totals come
// from the tally passed in, the lines from a query of their own, so t must belong to the section
// named by sectionId.
Json studentHistoryJson(SandboxDatabase& db, const StudentTally& t, const QString& sectionId, int warningPct, int criticalPct) {
    // Starting from the sessions and joining the records loosely keeps the sessions the student
    // has no record in. The student id is bound first because its placeholder stands in the join,
    // ahead of the section's in the WHERE clause.
    QSqlQuery q = db.run(
        "SELECT s.id, s.opened_at, r.status, r.methods, s.status FROM edu_sessions s "
        "LEFT JOIN edu_records r ON r.session_id = s.id AND r.student_id = ? WHERE s.section_id = ? ORDER BY s.opened_at",
        {t.id, sectionId});
    Json entries = Json::array();
    while (q.next()) {
        // A missing record is reported as ABSENT; absence is worked out here and not read from a
        // row. The methods are then an empty list. A stored status is passed on unchanged.
        entries.push_back(Json{{"session_id", toStdString(q.value(0).toString())},
                               {"starts_at", toStdString(q.value(1).toString())},
                               {"status", q.value(2).isNull() ? "ABSENT" : toStdString(q.value(2).toString())},
                               {"methods", methodList(q.value(3).toString())},
                               {"session_status", toStdString(q.value(4).toString())}});
    }
    // The unrounded value is kept for grading, and shownPercent is applied only to the figures
    // that are sent. Rounding first could move a student across a threshold.
    const double absencePct = percent(t.absent(), t.total);
    // Attendance is the complement of absence, so excused sessions do not lower it: an absence of
    // 25 gives 75. A section with no sessions yet shows 100, as there is nothing the student could
    // have missed.
    return Json{{"student_id", toStdString(t.id)},
                {"student_number", toStdString(t.number)},
                {"full_name", toStdString(t.name)},
                {"total_sessions", t.total},
                {"present_count", t.present},
                {"excused_count", t.excused},
                {"absent_count", t.absent()},
                {"attendance_pct", shownPercent(t.total == 0 ? 100.0 : 100.0 - absencePct)},
                {"absence_pct", shownPercent(absencePct)},
                {"warning_level", toStdString(warningLevel(absencePct, warningPct, criticalPct))},
                {"entries", entries}};
}

// The section's sessions and its students' entries (one student when `student` is given).
Json sectionHistory(SandboxDatabase& db, const QString& sectionId, const QString& student) {
    // The id is expected to come from instructedSection, as it does in both callers, so that
    // next() finds the section's row. The query stays on this row because the labels at the end
    // are read from it as well.
    QSqlQuery q = db.run(QString::fromLatin1(kSectionSelect) + QStringLiteral("WHERE c.id = ?"), {sectionId});
    q.next();
    const int warningPct = q.value(8).toInt();
    const int criticalPct = q.value(9).toInt();
    // Present and excused records are counted per session inside the query, so a session without
    // records still gives a row with two zeros.
    QSqlQuery sessions = db.run(
        "SELECT s.id, s.opened_at, s.status, "
        "(SELECT COUNT(*) FROM edu_records r WHERE r.session_id = s.id AND r.status = 'PRESENT'), "
        "(SELECT COUNT(*) FROM edu_records r WHERE r.session_id = s.id AND r.status = 'EXCUSED') "
        "FROM edu_sessions s WHERE s.section_id = ? ORDER BY s.opened_at",
        {sectionId});
    // This is the number of students enrolled now, and it is applied to past sessions too. A later
    // enrolment therefore raises the absent count of earlier sessions.
    const qint64 enrolledCount = q.value(10).toLongLong();
    Json sessionList = Json::array();
    while (sessions.next()) {
        const qint64 present = sessions.value(3).toLongLong();
        const qint64 excused = sessions.value(4).toLongLong();
        // Absent is whatever remains of the enrolment: with 30 enrolled, 24 present and 2 excused
        // it is 4. Records with another status, such as REJECTED, fall into this remainder,
        // whereas the live roster counts them separately.
        sessionList.push_back(Json{{"id", toStdString(sessions.value(0).toString())},
                                   {"starts_at", toStdString(sessions.value(1).toString())},
                                   {"status", toStdString(sessions.value(2).toString())},
                                   {"present_count", present},
                                   {"excused_count", excused},
                                   {"absent_count", enrolledCount - present - excused},
                                   {"windows_count", 1}});
    }
    // Each student's entries take a query of their own, so a full section history costs one query
    // per student on top of the tallies.
    Json students = Json::array();
    for (const StudentTally& t : talliesOf(db, sectionId, student))
        students.push_back(studentHistoryJson(db, t, sectionId, warningPct, criticalPct));
    // The thresholds are sent along so that a reader can relate each warning_level to the limits
    // it was graded with.
    return Json{{"section", Json{{"id", toStdString(sectionId)},
                                 {"label", toStdString(q.value(2).toString() + u' ' + q.value(1).toString())},
                                 {"course_code", toStdString(q.value(2).toString())},
                                 {"course_name", toStdString(q.value(3).toString())},
                                 {"term", toStdString(q.value(14).toString())},
                                 {"term_name", toStdString(q.value(4).toString())},
                                 {"department_name", toStdString(q.value(5).toString())},
                                 {"absence_warning_pct", warningPct},
                                 {"absence_critical_pct", criticalPct}}},
                {"sessions", sessionList},
                {"students", students}};
}

}  // namespace

// The handlers outlive this call. They hold the database and the user directory by reference, so
// the server must outlive its routes, while the access object is shared and kept alive by the
// handlers that captured it.
void registerTeacherDataEndpoints(SandboxServer& server, std::shared_ptr<EducationAccess> access) {
    SandboxDatabase& db = server.database();
    UserDirectory& users = server.users();
    RouteTable& routes = server.routes();
    const ScopeRule scope = ScopeRule::organizationWide();

    routes.addHandler(QStringLiteral("GET"), attendancePath("teacher/sections/"), scope,
                      [&db](const SandboxRequest&, const Caller& caller, const PathParams&) {
                          // The instructor condition is what limits this route to the caller's own
                          // sections; there is no separate access check. A caller who teaches
                          // nothing gets an empty list.
                          QSqlQuery q = db.run(QString::fromLatin1(kSectionSelect) +
                                                   QStringLiteral("WHERE c.instructor_user_id = ? ORDER BY c.code"),
                                               {caller.user.id});
                          // sectionJson runs its own queries while q is still being stepped
                          // through, so q must remain a separate query object.
                          Json sections = Json::array();
                          while (q.next()) sections.push_back(sectionJson(db, q));
                          return HttpReply::envelope(Json{{"sections", sections}});
                      });

    routes.addHandler(QStringLiteral("GET"), attendancePath("teacher/schedule/"), scope,
                      [&db, &users](const SandboxRequest&, const Caller& caller, const PathParams&) {
                          return HttpReply::envelope(teacherSchedule(db, users, caller.user.id));
                      });

    routes.addHandler(
        QStringLiteral("GET"), attendancePath("teacher/alerts/"), scope,
        [&db](const SandboxRequest& request, const Caller& caller, const PathParams&) {
            const QString term = request.queryValue(QStringLiteral("term")).value_or(QString());
            // The term is bound twice because the filter uses it in two places, after the caller's
            // id. The order of the three values must follow the placeholders.
            QSqlQuery q = db.run(
                QString::fromLatin1(kSectionSelect) + QStringLiteral("WHERE c.instructor_user_id = ? AND (? = '' OR t.code = ?) "
                                                                     "ORDER BY c.code"),
                {caller.user.id, term, term});
            Json alerts = Json::array();
            while (q.next()) {
                const QString sectionId = q.value(0).toString();
                // Alerts are per student and section, so a student over the limit in two of the
                // teacher's sections appears twice, each time graded with that section's
                // thresholds.
                for (const StudentTally& t : talliesOf(db, sectionId)) {
                    const double absencePct = percent(t.absent(), t.total);
                    const QString level = warningLevel(absencePct, q.value(8).toInt(), q.value(9).toInt());
                    // Only students at a warning or critical level are listed.
                    if (level == u"NONE") continue;
                    // Excused sessions count as attended here, in line with absent(), on which the
                    // percentage is based.
                    alerts.push_back(Json{{"student_id", toStdString(t.id)},
                                          {"student_number", toStdString(t.number)},
                                          {"full_name", toStdString(t.name)},
                                          {"section_id", toStdString(sectionId)},
                                          {"section_label", toStdString(q.value(2).toString() + u' ' + q.value(1).toString())},
                                          {"course_code", toStdString(q.value(2).toString())},
                                          {"course_name", toStdString(q.value(3).toString())},
                                          {"section_code", toStdString(q.value(1).toString())},
                                          {"attended_sessions", t.present + t.excused},
                                          {"absent_sessions", t.absent()},
                                          {"total_sessions", t.total},
                                          {"absence_pct", shownPercent(absencePct)},
                                          {"warning_level", toStdString(level)}});
                }
            }
            return HttpReply::envelope(Json{{"alerts", alerts}});
        });

    routes.addHandler(QStringLiteral("GET"), attendancePath("sections/{id}/history/"), scope,
                      [&db, access](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
                          // The access check comes before any data is read, and the id it returns,
                          // not the raw path value, is used from here on.
                          const QString sectionId = access->instructedSection(caller, params.value(QStringLiteral("id")));
                          const QString student = request.queryValue(QStringLiteral("student")).value_or(QString());
                          // The optional filter has its format checked before it reaches a query.
                          // Without a filter the check is skipped.
                          if (!student.isEmpty()) EducationAccess::checkIdFormat(student);
                          return HttpReply::envelope(sectionHistory(db, sectionId, student));
                      });

    routes.addHandler(QStringLiteral("GET"), attendancePath("sections/{id}/export/"), scope,
                      [&db, access](const SandboxRequest&, const Caller& caller, const PathParams& params) {
                          const QString sectionId = access->instructedSection(caller, params.value(QStringLiteral("id")));
                          // The workbook is made from the same JSON as the history route, for the
                          // whole section. Renaming a key in sectionHistory therefore also affects
                          // sectionExportBytes.
                          return HttpReply::bytes(sectionExportBytes(sectionHistory(db, sectionId, {})), kXlsxContentType);
                      });
}

}  // namespace nuvra::sandbox::education
