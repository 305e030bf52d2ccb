/*
 * Answers the student's dashboard and timetable requests from the database. Both handlers first
 * turn the caller into a linked student and use only that student's id. The dashboard takes one
 * tally per section: courseOf turns it into the course's figures, warning level and history, and
 * dashboardOf adds the same tallies up for the summary, so the totals agree with the courses.
 * Nothing is cached between requests, and the SQL here only reads.
 */
#include "sandbox/education/attendance_routes.h"
#include "sandbox/education/education_access.h"
#include "sandbox/education/personal_schedule.h"
#include "sandbox/education/section_tallies.h"
#include "sandbox/education/student_endpoints.h"
#include "sandbox/education/student_sessions.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/user_directory.h"

#include <QSqlQuery>

#include <map>

namespace nuvra::sandbox::education {

namespace {

struct Department {
    QString name;
    QString organizationName;
};

// A facility without a department row gives empty names, so the profile is still answered.
Department departmentOf(SandboxDatabase& db, const QString& facility) {
    QSqlQuery q = db.run("SELECT name, organization_name FROM edu_departments WHERE facility = ?", {facility});
    if (!q.next()) return {};
    return {q.value(0).toString(), q.value(1).toString()};
}

Json profileOf(SandboxDatabase& db, const LinkedStudent& student, const UserAccount& user) {
    // The active term is a scalar subquery rather than a join: a facility with no active term
    // gives null there and keeps the student's row.
    QSqlQuery q = db.run(
        "SELECT s.full_name, s.stage, s.study_type, s.group_code, "
        "(SELECT name FROM edu_terms t WHERE t.facility = s.facility AND t.is_active = 1) "
        "FROM edu_students s WHERE s.id = ?",
        {student.id});
    q.next();
    const Department department = departmentOf(db, student.facility);
    // A null stage stays null in the reply, because toLongLong would turn it into 0. The text
    // fields turn null into an empty string instead.
    return Json{{"student_id", toStdString(student.id)},
                {"student_number", toStdString(student.studentNumber)},
                {"full_name", toStdString(q.value(0).toString())},
                {"username", toStdString(user.username)},
                {"email", toStdString(user.email)},
                {"organization_name", toStdString(department.organizationName)},
                {"facility_name", toStdString(department.name)},
                {"stage", q.value(1).isNull() ? Json(nullptr) : Json(q.value(1).toLongLong())},
                {"study_type", toStdString(q.value(2).toString())},
                {"group_code", toStdString(q.value(3).toString())},
                {"active_term_name", toStdString(q.value(4).toString())}};
}

// The course's sessions that count for the student (closed while enrolled),
// and any other the student has a record in, with the student's status in each.
Json historyOf(SandboxDatabase& db, const QString& sectionId, const QString& studentId) {
    // The three bound values are, in order, the student of the record join, the section, and the
    // student of the enrolment check; only the constant SQL fragments go in through arg. The
    // review subquery picks the newest case, ties broken by id, so a session gives one row however
    // many cases it has. It compares with r.student_id, which is null without a record, so a
    // session without a record shows no review.
    QSqlQuery q = db.run(QStringLiteral("SELECT s.id, s.opened_at, r.status, r.source, v.id, v.status, "
                                        "COALESCE(v.info_message, ''), COALESCE(v.student_answer, '') FROM edu_sessions s "
                                        "LEFT JOIN edu_records r ON r.session_id = s.id AND r.student_id = ? "
                                        "LEFT JOIN edu_review_cases v ON v.id = (SELECT id FROM edu_review_cases "
                                        "WHERE session_id = s.id AND student_id = r.student_id ORDER BY created_at DESC, id "
                                        "LIMIT 1) "
                                        "WHERE s.section_id = ? AND (r.status IS NOT NULL OR (s.status = 'CLOSED' AND EXISTS ("
                                        "SELECT 1 FROM %1 p WHERE p.section_id = s.section_id AND p.student_id = ? "
                                        "AND %2))) ORDER BY s.opened_at DESC")
                             .arg(QLatin1String(kEnrolmentPeriods), QLatin1String(kHeldWhileEnrolled)),
                         {studentId, sectionId, studentId});
    Json rows = Json::array();
    while (q.next()) {
        // A row without a record passed the query only as a closed session held while enrolled,
        // hence ABSENT with an empty source and confidence 0. An open session without a record is
        // not listed at all, so it never shows as an absence too early.
        const bool recorded = !q.value(2).isNull();
        Json row{{"session_id", toStdString(q.value(0).toString())},
                 {"starts_at", toStdString(q.value(1).toString())},
                 {"status", recorded ? toStdString(q.value(2).toString()) : "ABSENT"},
                 {"source", recorded ? toStdString(q.value(3).toString()) : ""},
                 {"confidence", recorded ? 1.0 : 0.0},
                 {"reasons", Json::array()}};
        // The record's review, with the department's question and the student's answer.
        if (!q.value(4).isNull()) {
            row["review"] = Json{{"case_id", toStdString(q.value(4).toString())},
                                 {"status", toStdString(q.value(5).toString())},
                                 {"question", toStdString(q.value(6).toString())},
                                 {"answer", toStdString(q.value(7).toString())}};
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The student's excuses with the department's decision on each.
Json excusesOf(SandboxDatabase& db, const QString& studentId) {
    // The left joins keep an excuse whose section or course row does not exist; its course code
    // and name are then empty.
    QSqlQuery q = db.run(
        "SELECT x.id, x.section_id, k.code, k.name, x.reason, COALESCE(x.attachment_note, ''), x.status, x.created_at "
        "FROM edu_excuses x LEFT JOIN edu_sections c ON c.id = x.section_id LEFT JOIN edu_courses k ON k.id = c.course_id "
        "WHERE x.student_id = ? ORDER BY x.created_at DESC, x.id",
        {studentId});
    Json excuses = Json::array();
    while (q.next()) {
        // The excuse date is the day part of created_at: "2020-01-01T00:00:00.000Z" gives
        // "2020-01-01".
        excuses.push_back(Json{{"id", toStdString(q.value(0).toString())},
                               {"section_id", toStdString(q.value(1).toString())},
                               {"course_code", toStdString(q.value(2).toString())},
                               {"course_name", toStdString(q.value(3).toString())},
                               {"reason", toStdString(q.value(4).toString())},
                               {"attachment_note", toStdString(q.value(5).toString())},
                               {"status", toStdString(q.value(6).toString())},
                               {"excuse_date", toStdString(q.value(7).toString().left(10))},
                               {"created_at", toStdString(q.value(7).toString())}});
    }
    return excuses;
}

// The figures are the section's tally of the student, as every other page reads them.
Json courseOf(SandboxDatabase& db, UserDirectory& users, const StudentTally& tally, const std::map<QString, Json>& openByCourse) {
    const QString sectionId = tally.sectionId;
    QSqlQuery row = db.run(
        "SELECT c.code, k.code, k.name, c.allowed_methods, c.instructor_user_id, c.absence_warning_pct, "
        "c.absence_critical_pct FROM edu_sections c LEFT JOIN edu_courses k ON k.id = c.course_id WHERE c.id = ?",
        {sectionId});
    row.next();
    // Taken from the section row already read, so no second query is needed. Null columns fall
    // back to the default shares.
    const AbsenceThresholds thresholds = thresholdsOf(row.value(5), row.value(6));
    // An unknown instructor leaves the list empty instead of failing the course.
    const std::optional<UserAccount> instructor = users.findById(row.value(4).toString());
    Json instructors = Json::array();
    if (instructor) instructors.push_back(toStdString(instructor->displayName));
    const auto open = openByCourse.find(sectionId);
    // attended_sessions counts present only, while attendance_pct also counts excused ones. With
    // 10 sessions, 6 present and 2 excused, the reply has 6 attended, 2 excused, 2 absent, 80%
    // attendance and 20% absence, which is WARNING under the default shares of 15 and 25.
    return Json{{"section_id", toStdString(sectionId)},
                {"section_code", toStdString(row.value(0).toString())},
                {"course_code", toStdString(row.value(1).toString())},
                {"course_name", toStdString(row.value(2).toString())},
                {"instructors", instructors},
                {"allowed_methods", methodList(row.value(3).toString())},
                {"open_session", open == openByCourse.end() ? Json(nullptr) : open->second},
                {"total_sessions", tally.total},
                {"attended_sessions", tally.present},
                {"excused_sessions", tally.excused},
                {"pending_sessions", tally.pending},
                {"absent_sessions", tally.absent()},
                {"attendance_pct", tally.attendancePct()},
                {"absence_pct", tally.absencePct()},
                {"warning_pct", thresholds.warningPct},
                {"critical_pct", thresholds.criticalPct},
                {"warning_level", toStdString(thresholds.levelOf(tally))},
                {"history", historyOf(db, sectionId, tally.id)}};
}

Json dashboardOf(SandboxDatabase& db, UserDirectory& users, const LinkedStudent& student, const UserAccount& user) {
    std::map<QString, Json> openByCourse;
    const Json sessions = openSessions(db, student.id);
    // Keyed by section id, the key courseOf looks up. The map holds one session per section; if a
    // section had two open, the later one in the list would stay.
    for (const Json& session : sessions) openByCourse[readString(session, "section_id")] = session;
    Json courses = Json::array();
    qint64 total = 0, attended = 0, warning = 0, critical = 0;
    // The tallies cover sections the student has since left, so those courses and their sessions
    // stay on the dashboard and in the totals.
    for (const StudentTally& tally : talliesOfStudent(db, student.id)) {
        Json course = courseOf(db, users, tally, openByCourse);
        total += tally.total;
        attended += tally.present;
        // Each comparison adds 0 or 1. The level is a single string, so a critical course is not
        // counted as a warning too. Both are read before the push below, which moves the course's
        // contents away.
        warning += course["warning_level"] == "WARNING";
        critical += course["warning_level"] == "CRITICAL";
        courses.push_back(std::move(course));
    }
    // enrolled_courses is the number of courses listed, which includes sections a transfer ended.
    return Json{{"profile", profileOf(db, student, user)},
                {"summary",
                 {{"total_sessions", total},
                  {"attended_sessions", attended},
                  {"warning_courses", warning},
                  {"critical_courses", critical},
                  {"enrolled_courses", qint64(courses.size())}}},
                {"courses", courses},
                {"excuses", excusesOf(db, student.id)}};
}

}  // namespace

// The handlers hold db and users by reference, so the server has to outlive them. Each keeps its
// own shared pointer to access, which lives as long as the handlers do.
void registerStudentDataEndpoints(SandboxServer& server, std::shared_ptr<EducationAccess> access) {
    SandboxDatabase& db = server.database();
    UserDirectory& users = server.users();
    RouteTable& routes = server.routes();
    const ScopeRule scope = ScopeRule::organizationWide();

    routes.addHandler(QStringLiteral("GET"), attendancePath("student/dashboard/"), scope,
                      [&db, &users, access](const SandboxRequest&, const Caller& caller, const PathParams&) {
                          // The student comes from the caller's account, not from the path or a
                          // parameter, so the request cannot name another student.
                          const LinkedStudent student = access->linkedStudent(caller);
                          return HttpReply::envelope(dashboardOf(db, users, student, caller.user));
                      });
    routes.addHandler(QStringLiteral("GET"), attendancePath("student/schedule/"), scope,
                      [&db, &users, access](const SandboxRequest&, const Caller& caller, const PathParams&) {
                          const LinkedStudent student = access->linkedStudent(caller);
                          return HttpReply::envelope(studentSchedule(db, users, student.id));
                      });
}

}  // namespace nuvra::sandbox::education
