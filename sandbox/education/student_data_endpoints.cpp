#include "sandbox/education/attendance_routes.h"
#include "sandbox/education/education_access.h"
#include "sandbox/education/personal_schedule.h"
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

Department departmentOf(SandboxDatabase& db, const QString& facility) {
    QSqlQuery q = db.run("SELECT name, organization_name FROM edu_departments WHERE facility = ?", {facility});
    if (!q.next()) return {};
    return {q.value(0).toString(), q.value(1).toString()};
}

Json profileOf(SandboxDatabase& db, const LinkedStudent& student, const UserAccount& user) {
    QSqlQuery q = db.run(
        "SELECT s.full_name, s.stage, s.study_type, s.group_code, "
        "(SELECT name FROM edu_terms t WHERE t.facility = s.facility AND t.is_active = 1) "
        "FROM edu_students s WHERE s.id = ?",
        {student.id});
    q.next();
    const Department department = departmentOf(db, student.facility);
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

// The course's past sessions (closed, or already recorded) with the student's status in each.
Json historyOf(SandboxDatabase& db, const QString& sectionId, const QString& studentId) {
    QSqlQuery q = db.run(
        "SELECT s.id, s.opened_at, r.status, r.source FROM edu_sessions s "
        "LEFT JOIN edu_records r ON r.session_id = s.id AND r.student_id = ? "
        "WHERE s.section_id = ? AND (s.status = 'CLOSED' OR r.status IS NOT NULL) ORDER BY s.opened_at DESC",
        {studentId, sectionId});
    Json rows = Json::array();
    while (q.next()) {
        const bool recorded = !q.value(2).isNull();
        rows.push_back(Json{{"session_id", toStdString(q.value(0).toString())},
                            {"starts_at", toStdString(q.value(1).toString())},
                            {"status", recorded ? toStdString(q.value(2).toString()) : "ABSENT"},
                            {"source", recorded ? toStdString(q.value(3).toString()) : ""},
                            {"confidence", recorded ? 1.0 : 0.0},
                            {"reasons", Json::array()}});
    }
    return rows;
}

Json courseOf(SandboxDatabase& db, UserDirectory& users, const QSqlQuery& row, const QString& studentId,
              const std::map<QString, Json>& openByCourse) {
    const QString sectionId = row.value(0).toString();
    const Json history = historyOf(db, sectionId, studentId);
    qint64 attended = 0, excused = 0, pending = 0;
    for (const Json& entry : history) {
        const std::string status = entry["status"];
        attended += status == "PRESENT";
        excused += status == "EXCUSED";
        pending += status == "PENDING_REVIEW";
    }
    const qint64 total = qint64(history.size());
    const qint64 absent = total - attended - excused - pending;
    const double absencePct = percent(absent, total);
    const double warningPct = row.value(6).toDouble();
    const double criticalPct = row.value(7).toDouble();
    const char* level = absencePct >= criticalPct ? "CRITICAL" : absencePct >= warningPct ? "WARNING" : "NONE";
    const std::optional<UserAccount> instructor = users.findById(row.value(5).toString());
    Json instructors = Json::array();
    if (instructor) instructors.push_back(toStdString(instructor->displayName));
    const auto open = openByCourse.find(sectionId);
    return Json{{"section_id", toStdString(sectionId)},
                {"section_code", toStdString(row.value(1).toString())},
                {"course_code", toStdString(row.value(2).toString())},
                {"course_name", toStdString(row.value(3).toString())},
                {"instructors", instructors},
                {"allowed_methods", methodList(row.value(4).toString())},
                {"open_session", open == openByCourse.end() ? Json(nullptr) : open->second},
                {"total_sessions", total},
                {"attended_sessions", attended},
                {"excused_sessions", excused},
                {"pending_sessions", pending},
                {"absent_sessions", absent},
                {"attendance_pct", total == 0 ? 100.0 : percent(attended + excused, total)},
                {"absence_pct", absencePct},
                {"warning_pct", warningPct},
                {"critical_pct", criticalPct},
                {"warning_level", level},
                {"history", history}};
}

Json dashboardOf(SandboxDatabase& db, UserDirectory& users, const LinkedStudent& student, const UserAccount& user) {
    std::map<QString, Json> openByCourse;
    const Json sessions = openSessions(db, student.id);
    for (const Json& session : sessions) openByCourse[readString(session, "section_id")] = session;
    QSqlQuery q = db.run(
        "SELECT c.id, c.code, k.code, k.name, c.allowed_methods, c.instructor_user_id, c.absence_warning_pct, "
        "c.absence_critical_pct FROM edu_sections c JOIN edu_courses k ON k.id = c.course_id "
        "JOIN edu_enrolments e ON e.section_id = c.id AND e.student_id = ? ORDER BY c.code",
        {student.id});
    Json courses = Json::array();
    qint64 total = 0, attended = 0, warning = 0, critical = 0;
    while (q.next()) {
        Json course = courseOf(db, users, q, student.id, openByCourse);
        total += course["total_sessions"].get<qint64>();
        attended += course["attended_sessions"].get<qint64>();
        warning += course["warning_level"] == "WARNING";
        critical += course["warning_level"] == "CRITICAL";
        courses.push_back(std::move(course));
    }
    return Json{{"profile", profileOf(db, student, user)},
                {"summary",
                 {{"total_sessions", total},
                  {"attended_sessions", attended},
                  {"warning_courses", warning},
                  {"critical_courses", critical},
                  {"enrolled_courses", qint64(courses.size())}}},
                {"courses", courses}};
}

}  // namespace

void registerStudentDataEndpoints(SandboxServer& server, std::shared_ptr<EducationAccess> access) {
    SandboxDatabase& db = server.database();
    UserDirectory& users = server.users();
    RouteTable& routes = server.routes();
    const ScopeRule scope = ScopeRule::organizationWide();

    routes.addHandler(QStringLiteral("GET"), attendancePath("student/dashboard/"), scope,
                      [&db, &users, access](const SandboxRequest&, const Caller& caller, const PathParams&) {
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
