/*
 * Serves a department's student routes: list, workbook export, blank import template, create,
 * detail, transfer, delete and claim-code renewal. Reads of students share one SELECT, whose
 * column order the JSON builder relies on, and that JSON is also the source of the exported rows.
 * Attendance figures come from section tallies added up per student, not from the SELECT. Handlers
 * are given the facility as an argument and use it in a query or an ownership check before they
 * touch a student by id alone. Creating and transferring answer by reading the student back the
 * same way, so their replies have the shape of a list entry.
 */
#include "sandbox/api_error.h"
#include "sandbox/education/attendance_routes.h"
#include "sandbox/education/attendance_workbook.h"
#include "sandbox/education/department_endpoints.h"
#include "sandbox/education/department_request_fields.h"
#include "sandbox/education/department_routes.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/education/group_enrolment.h"
#include "sandbox/education/section_tallies.h"
#include "sandbox/latin_digits.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

#include <QSqlQuery>

#include <cmath>

namespace nuvra::sandbox::education {

namespace {

// A student's group is the facility's group of the same stage, study type
// and code (the newest term's when several terms have one).
const char kStudentColumns[] =
    "SELECT s.id, s.student_number, s.full_name, s.stage, s.study_type, s.group_code, "
    "(SELECT g.id FROM edu_groups g LEFT JOIN edu_terms t ON t.id = g.term_id WHERE g.facility = s.facility "
    " AND g.stage = s.stage AND g.study_type = s.study_type AND g.group_code = s.group_code "
    " ORDER BY t.starts_on DESC, g.id LIMIT 1), "
    "s.user_id IS NOT NULL, "
    "(SELECT COUNT(*) FROM edu_enrolments e WHERE e.student_id = s.id), "
    "(SELECT COUNT(*) FROM edu_devices d WHERE d.student_id = s.id AND d.status = 'ACTIVE') "
    "FROM edu_students s ";

// Two decimals, as the department pages show shares (85.71).
double hundredths(double value) { return std::round(value * 100.0) / 100.0; }

// What the list and the workbook filter on; every value is bound.
struct StudentFilter {
    // An unset optional or an empty string adds no condition, so a default filter lists the whole
    // facility.
    std::optional<qint64> stage;
    QString studyType;
    // Three states: unset lists both kinds, true the students with a user account, false those
    // without one.
    std::optional<bool> linked;
    QString search;
};

// "%" and "_" typed by the user are matched as themselves.
QString likePattern(const QString& text) {
    // The pattern works together with the ESCAPE clause in studentList, which makes the backslash
    // the escape character.
    QString escaped = text;
    // The backslash is doubled first; doubled last, it would also double the ones just put before
    // "%" and "_". "50%" becomes "50\%" here, and the next line makes it "%50\%%", which finds the
    // text anywhere in a value.
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

// Turns the query string into a filter and refuses bad values here, before a statement is built.
// The list and the export both start from it.
StudentFilter filterOf(const SandboxRequest& request) {
    StudentFilter filter;
    filter.stage = queryStage(request);
    filter.studyType = queryStudyType(request);
    // An absent or empty value leaves the filter unset. The comparison is exact, so "True" or "1"
    // is refused with a 400 like any other word.
    if (const std::optional<QString> linked = request.queryValue(QStringLiteral("linked")); linked && !linked->isEmpty()) {
        if (*linked != u"true" && *linked != u"false")
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("linked must be true or false."));
        filter.linked = *linked == u"true";
    }
    // Trimming makes a search of blanks an empty one, which studentList then leaves out of the
    // query.
    filter.search = request.queryValue(QStringLiteral("search")).value_or(QString()).trimmed();
    return filter;
}

// The student's figures are the tallies of the sections the student was enrolled in.
Json studentJson(const QSqlQuery& q, const StudentTally& tally) {
    // Columns are read by position from kStudentColumns, so a column added in its middle shifts
    // all the ones after it. Absent is what remains of the total: 20 sessions with 15 present and
    // 2 excused leave 3 absent and 75 percent attendance. Excused sessions thus lower the
    // percentage. Without sessions the percentage is null, which also avoids a division by zero.
    const qint64 total = tally.total;
    const qint64 attended = tally.present;
    const qint64 excused = tally.excused;
    return Json{{"id", toStdString(q.value(0).toString())},
                {"student_number", toStdString(q.value(1).toString())},
                {"full_name", toStdString(q.value(2).toString())},
                {"stage", q.value(3).isNull() ? Json(nullptr) : Json(q.value(3).toLongLong())},
                {"study_type", toStdString(q.value(4).toString())},
                {"group_code", toStdString(q.value(5).toString())},
                {"academic_group_id", q.value(6).isNull() ? Json(nullptr) : Json(toStdString(q.value(6).toString()))},
                {"is_linked", q.value(7).toBool()},
                // Codes are stored hashed; only a write that makes one gives it.
                {"claim_code", nullptr},
                {"enrolled_sections_count", q.value(8).toLongLong()},
                {"total_sessions", total},
                {"attended_sessions", attended},
                {"excused_sessions", excused},
                {"absent_sessions", total - attended - excused},
                {"attendance_pct", total == 0 ? Json(nullptr) : Json(hundredths(percent(attended, total)))},
                {"active_devices_count", q.value(9).toLongLong()}};
}

// Builds the statement piece by piece. Binding goes by order, so a condition with a placeholder
// must append its value in the same step, and the facility stays the first bind.
Json studentList(SandboxDatabase& db, const QString& facility, const StudentFilter& filter) {
    QString sql = QString::fromLatin1(kStudentColumns) + QStringLiteral("WHERE s.facility = ?");
    QVariantList binds{facility};
    if (filter.stage) {
        sql += QStringLiteral(" AND s.stage = ?");
        binds << *filter.stage;
    }
    if (!filter.studyType.isEmpty()) {
        sql += QStringLiteral(" AND s.study_type = ?");
        binds << filter.studyType;
    }
    // No bind is needed here, because the value merely picks one of two fixed conditions.
    if (filter.linked)
        sql += *filter.linked ? QStringLiteral(" AND s.user_id IS NOT NULL") : QStringLiteral(" AND s.user_id IS NULL");
    if (!filter.search.isEmpty()) {
        // The pattern is bound twice, once per placeholder. SQLite's LIKE ignores case for ASCII
        // letters, so "under" also finds "Under". The doubled backslash in the literal reaches SQL
        // as a single one.
        sql += QStringLiteral(" AND (s.full_name LIKE ? ESCAPE '\\' OR s.student_number LIKE ? ESCAPE '\\')");
        binds << likePattern(filter.search) << likePattern(filter.search);
    }
    // The id breaks ties, so repeated reads give the same order.
    sql += QStringLiteral(" ORDER BY s.student_number, s.id");
    QSqlQuery q = db.run(sql, binds);
    // The totals of the whole facility are fetched once and looked up per row, instead of one
    // tally query per student. A student missing from the hash gets a default tally, and so no
    // sessions and a null percentage.
    const QHash<QString, StudentTally> totals = studentTotalsOf(db, facility);
    Json list = Json::array();
    while (q.next()) list.push_back(studentJson(q, totals.value(q.value(0).toString())));
    return list;
}

// Reads one student in the shape of a list entry. The facility is part of the condition, so an id
// that belongs to another facility is answered as not found.
Json studentRecord(SandboxDatabase& db, const QString& facility, const QString& id) {
    QSqlQuery q =
        db.run(QString::fromLatin1(kStudentColumns) + QStringLiteral("WHERE s.facility = ? AND s.id = ?"), {facility, id});
    if (!q.next()) throw ApiError::notFound(QStringLiteral("No such student."));
    // The sum runs over the student's section tallies; with no sections it stays at the default
    // and the percentage comes out null.
    StudentTally total;
    for (const StudentTally& tally : talliesOfStudent(db, id)) total += tally;
    return studentJson(q, total);
}

// One entry per section the student is or was enrolled in.
Json courseBreakdown(SandboxDatabase& db, const QString& studentId) {
    // Runs a lookup per tally, which suits the detail of one student rather than a list. The left
    // join keeps a section whose course row is missing; its course code and name are then empty.
    // The lookup goes by student id alone, so the caller must have checked the facility first.
    Json courses = Json::array();
    for (const StudentTally& tally : talliesOfStudent(db, studentId)) {
        QSqlQuery q = db.run(
            "SELECT k.code, k.name, c.code FROM edu_sections c LEFT JOIN edu_courses k ON k.id = c.course_id WHERE c.id = ?",
            {tally.sectionId});
        q.next();
        courses.push_back(Json{{"section_id", toStdString(tally.sectionId)},
                               {"section_code", toStdString(q.value(2).toString())},
                               {"course_code", toStdString(q.value(0).toString())},
                               {"course_name", toStdString(q.value(1).toString())},
                               {"attended_sessions", tally.present},
                               {"excused_sessions", tally.excused},
                               {"total_sessions", tally.total},
                               {"absent_sessions", tally.absent()},
                               {"absence_pct", hundredths(tally.absencePct())},
                               {"alert_level", toStdString(sectionThresholds(db, tally.sectionId).levelOf(tally))}});
    }
    return courses;
}

// The values a student takes over from a group. A student row stores stage, study type and code,
// not a group id; kStudentColumns finds the id again from these three.
struct GroupRow {
    QString id;
    qint64 stage = 0;
    QString studyType;
    QString code;
};

// Loads a group named in a request. The facility condition gives a 404 for a group of another
// facility, so a student can't be put into it.
GroupRow ownGroup(SandboxDatabase& db, const QString& facility, const QString& id) {
    QSqlQuery q = db.run("SELECT stage, study_type, group_code FROM edu_groups WHERE facility = ? AND id = ?", {facility, id});
    if (!q.next()) throw ApiError::notFound(QStringLiteral("No such group."));
    return {id, q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
}

// Refuses the request unless the student belongs to the facility. The write handlers call it
// first, because their later statements filter on the student id alone.
void requireOwnStudent(SandboxDatabase& db, const QString& facility, const QString& id) {
    requireOwnRecord(db, "edu_students", facility, id);
}

// Turns the output of studentList into sheet rows. A null stage or percentage becomes an empty
// cell rather than 0, so a student without sessions doesn't look like one who missed them all.
QByteArray studentsWorkbook(const Json& students) {
    QList<QList<WorkbookCell>> rows;
    for (const Json& s : students) {
        // Reading a null as a string throws, so this is for the keys that studentJson fills with
        // text; the two nullable ones are handled apart.
        const auto text = [&](const char* key) { return QString::fromStdString(s[key].get<std::string>()); };
        rows.append({text("student_number"), text("full_name"),
                     s["stage"].is_null() ? WorkbookCell(QString()) : WorkbookCell(s["stage"].get<double>()), text("study_type"),
                     text("group_code"), s["is_linked"].get<bool>() ? QStringLiteral("LINKED") : QStringLiteral("PENDING"),
                     s["attended_sessions"].get<double>(), s["excused_sessions"].get<double>(),
                     s["absent_sessions"].get<double>(), s["total_sessions"].get<double>(),
                     s["attendance_pct"].is_null() ? WorkbookCell(QString()) : WorkbookCell(s["attendance_pct"].get<double>())});
    }
    // The captions must stay in the order in which the cells are appended above, since nothing
    // else ties a cell to its column.
    return workbookBytes(
        QStringLiteral("Students"),
        {QStringLiteral("Student number"), QStringLiteral("Full name"), QStringLiteral("Stage"), QStringLiteral("Study type"),
         QStringLiteral("Group"), QStringLiteral("Account"), QStringLiteral("Attended"), QStringLiteral("Excused"),
         QStringLiteral("Absent"), QStringLiteral("Sessions"), QStringLiteral("Attendance %")},
        rows);
}

// The captions the group import reads, in both languages it maps.
QByteArray templateWorkbook() {
    // The empty row list leaves a sheet with nothing but the captions.
    return workbookBytes(QStringLiteral("Students"),
                         {QStringLiteral("Student number"), QStringLiteral("Full name"), QStringLiteral("Email")}, {});
}

}  // namespace

// Creates the email table and registers the routes. The handlers hold references to the server and
// its database, so they can be called only while the server lives.
void registerDepartmentStudentEndpoints(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    RouteTable& routes = server.routes();
    // The routes' declared right is checked before their handlers run.
    security::installRightCheck(server);
    // The address given when a student is added by hand.
    db.run(QStringLiteral("CREATE TABLE IF NOT EXISTS edu_student_emails (student_id TEXT PRIMARY KEY, email TEXT)"));
    // Wraps a handler so that it receives the facility along with the request and the path
    // parameters.
    const auto managed = [&server](auto handle) { return departmentManaged(server, handle); };
    const auto add = [&routes](const char* method, const char* path, auto handler) {
        addDepartmentRoute(routes, method, path, handler);
    };
    // Handlers capture this by copy, because it is a local that is gone once registration returns.
    const auto studentOf = [](const PathParams& params) { return params.value(QStringLiteral("student_id")); };

    // The fixed names come before the student's own routes, which would take them for ids.
    add("GET", "students/export/", managed([&db](const SandboxRequest& request, const QString& facility, const PathParams&) {
            // The whole query is still parsed, so a bad "linked" is refused with a 400 here too,
            // although its value is dropped next.
            StudentFilter filter = filterOf(request);
            // The workbook narrows by stage and study type only.
            filter.linked.reset();
            filter.search.clear();
            return HttpReply::bytes(studentsWorkbook(studentList(db, facility, filter)), kXlsxContentType);
        }));
    add("GET", "students/template/", managed([](const SandboxRequest&, const QString&, const PathParams&) {
            return HttpReply::bytes(templateWorkbook(), kXlsxContentType);
        }));

    add("GET", "students/", managed([&db](const SandboxRequest& request, const QString& facility, const PathParams&) {
            return HttpReply::envelope(Json{{"students", studentList(db, facility, filterOf(request))}});
        }));

    // The group lookup and the duplicate check come before the insert, so a request they refuse
    // leaves no student behind.
    add("POST", "students/", managed([&db](const SandboxRequest& request, const QString& facility, const PathParams&) {
            const Json body = request.jsonObjectBody();
            // Converted before both the duplicate check and the insert, so the two work on the
            // same spelling of the number.
            const QString number = withLatinDigits(bodyRequiredText(body, "student_number"));
            const QString name = bodyRequiredText(body, "full_name");
            const QString groupId = bodyText(body, "academic_group_id");
            std::optional<GroupRow> group;
            if (!groupId.isEmpty()) group = ownGroup(db, facility, groupId);
            // Numbers are unique within a facility; the same number may exist in another one.
            if (rowExists(db, QStringLiteral("SELECT 1 FROM edu_students WHERE facility = ? AND student_number = ?"),
                          {facility, number}))
                refuseWith("STUDENT_ALREADY_EXISTS", QStringLiteral("A student with this number exists."));
            // The group's study type wins over the one in the body. Without a group, an absent one
            // means MORNING and a given one goes through bodyStudyType.
            const QString study = group                                    ? group->studyType
                                  : bodyText(body, "study_type").isEmpty() ? QStringLiteral("MORNING")
                                                                           : bodyStudyType(body);
            const QString id = newRecordId();
            // The plain code lives only in this handler: the row gets its hash and the reply gets
            // the code itself.
            const QString code = newClaimCode();
            // Without a group the stage is stored as null and the group code is taken from the
            // body.
            db.run(
                "INSERT INTO edu_students (id, facility, student_number, full_name, stage, study_type, group_code, "
                "claim_code_hash) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {id, facility, number, name, group ? QVariant(group->stage) : QVariant(), study,
                 group ? group->code : bodyText(body, "group_code"), claimCodeHash(code)});
            if (const QString email = bodyText(body, "email"); !email.isEmpty())
                db.run("INSERT INTO edu_student_emails (student_id, email) VALUES (?, ?)", {id, email});
            // Runs before the student is read back, so that the reply's count of enrolled sections
            // includes the group's.
            if (group) enrolInGroupSections(db, facility, id, group->id);
            Json student = studentRecord(db, facility, id);
            // studentRecord leaves the code null, so it is filled in here for this one reply.
            student["claim_code"] = toStdString(code);
            return HttpReply::envelope(student, 201);
        }));

    add("GET", "students/{student_id}/",
        managed([&db, studentOf](const SandboxRequest&, const QString& facility, const PathParams& params) {
            // Must come before the breakdown, which doesn't look at the facility: this call throws
            // the 404 for a student of another one.
            Json student = studentRecord(db, facility, studentOf(params));
            student["courses"] = courseBreakdown(db, studentOf(params));
            return HttpReply::envelope(student);
        }));

    // A transfer: the student takes the new group's stage, study type and
    // code, joins its sections and leaves the old group's from now on.
    add("PATCH", "students/{student_id}/",
        managed([&db, studentOf](const SandboxRequest& request, const QString& facility, const PathParams& params) {
            const QString id = studentOf(params);
            // The student and the target group are both checked against the facility before the
            // move starts.
            requireOwnStudent(db, facility, id);
            const GroupRow group = ownGroup(db, facility, bodyRequiredText(request.jsonObjectBody(), "academic_group_id"));
            // The move changes more than one thing about the student, so it runs as one unit; the
            // student is read back after it is done.
            db.transaction([&] { moveStudentIntoGroup(db, facility, id, group.id); });
            return HttpReply::envelope(studentRecord(db, facility, id));
        }));

    add("DELETE", "students/{student_id}/",
        managed([&db, studentOf](const SandboxRequest&, const QString& facility, const PathParams& params) {
            const QString id = studentOf(params);
            requireOwnStudent(db, facility, id);
            // Attendance records refer to the student, so one who has any is kept and the request
            // is refused.
            if (rowExists(db, QStringLiteral("SELECT 1 FROM edu_records WHERE student_id = ?"), {id}))
                refuseWith("STUDENT_HAS_ATTENDANCE", QStringLiteral("This student has attendance records."));
            // The rows that refer to the student go before the student itself. The transaction
            // keeps a failure halfway from leaving a student stripped of enrolments.
            db.transaction([&] {
                db.run("DELETE FROM edu_enrolments WHERE student_id = ?", {id});
                db.run("DELETE FROM edu_past_enrolments WHERE student_id = ?", {id});
                db.run("DELETE FROM edu_student_emails WHERE student_id = ?", {id});
                db.run("DELETE FROM edu_students WHERE id = ?", {id});
            });
            return HttpReply::empty();
        }));

    add("POST", "students/{student_id}/claim-code/",
        managed([&db, studentOf](const SandboxRequest&, const QString& facility, const PathParams& params) {
            const QString id = studentOf(params);
            requireOwnStudent(db, facility, id);
            // A code serves to claim an account, so a student who already has a user gets no new
            // one.
            if (rowExists(db, QStringLiteral("SELECT 1 FROM edu_students WHERE id = ? AND user_id IS NOT NULL"), {id}))
                refuseWith("ACCOUNT_ALREADY_LINKED", QStringLiteral("This student's account is already linked."));
            // The new code replaces the old one, which stops working.
            const QString code = newClaimCode();
            // Overwriting the hash is what ends the old code. The new one can't be read back
            // later, so the reply below is the place to get it.
            db.run("UPDATE edu_students SET claim_code_hash = ? WHERE id = ?", {claimCodeHash(code), id});
            return HttpReply::envelope(Json{{"claim_code", toStdString(code)}});
        }));
}

}  // namespace nuvra::sandbox::education
