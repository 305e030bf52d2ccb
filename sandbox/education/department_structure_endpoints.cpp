/*
 * Registers the routes that create, change and delete a department's terms, groups, courses and
 * sections, and that set a section's instructor. Each handler runs behind the department right
 * check and gets the caller's facility, which goes into its ownership checks and inserts. The
 * usual path is to check ownership, validate the body, refuse conflicts, write, then read the row
 * back through the structure reads so the reply has the shape of a list item. Deletes of whole
 * records share one helper driven by blocker queries and cleanup statements. Refusals are thrown,
 * so a check has to stand before the write it guards.
 */
#include "sandbox/api_error.h"
#include "sandbox/education/department_endpoints.h"
#include "sandbox/education/department_request_fields.h"
#include "sandbox/education/department_routes.h"
#include "sandbox/education/department_structure_reads.h"
#include "sandbox/education/instructor_clashes.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/user_directory.h"

#include <QSqlQuery>
#include <QUuid>

#include <vector>

namespace nuvra::sandbox::education {

namespace {

// The students a group counts: its stage, study type and code at the facility.
const char kGroupStudentIds[] =
    "SELECT s.id FROM edu_students s JOIN edu_groups g ON g.facility = s.facility AND g.stage = s.stage "
    "AND g.study_type = s.study_type AND g.group_code = s.group_code WHERE g.id = ?";

// A group is identified within a facility's term by stage, study type and code together, so code C
// may exist both for stage 3 EVENING and for stage 3 MORNING. `except` is the id of the group
// being changed; without it, a PATCH that keeps all three values would clash with the group's own
// row.
void requireUniqueGroupCode(SandboxDatabase& db, const QString& facility, const QString& termId, qint64 stage,
                            const QString& study, const QString& code, const QString& except) {
    if (rowExists(db,
                  QStringLiteral("SELECT 1 FROM edu_groups WHERE facility = ? AND term_id = ? AND stage = ? AND study_type = ? "
                                 "AND group_code = ? AND id <> ?"),
                  {facility, termId, stage, study, code, except}))
        refuseWith("GROUP_ALREADY_EXISTS", QStringLiteral("This term already has that group."));
}

// Rows that still use a record and keep it from being deleted: a query over
// the record's id and the refusal it gives.
struct DeleteBlocker {
    // Must have exactly one placeholder, which takes the record's id. Any row it returns blocks
    // the delete; the columns are not read.
    QString query;
    // These two are bare pointers kept for as long as the route exists, so they have to point at
    // string literals or other storage that lasts as long.
    const char* code;
    const char* message;
};

// `path` deletes a record of `table` from the department's own facility
// unless something still uses it; `cleanups` run first (with the id) to drop
// what only the record held.
void addRecordDelete(SandboxServer& server, const char* path, const char* idParameter, const char* table,
                     const std::vector<DeleteBlocker>& blockers, const std::vector<const char*>& cleanups = {}) {
    SandboxDatabase& db = server.database();
    // The handler runs long after this function has returned, so the blockers and cleanups are
    // copied into it. `idParameter` and `table` are copied as pointers only and need lasting
    // storage, while `db` refers to the server's own database.
    addDepartmentRoute(server.routes(), "DELETE", path,
                       departmentManaged(server, [&db, idParameter, table, blockers, cleanups](
                                                     const SandboxRequest&, const QString& facility, const PathParams& p) {
                           const QString id = p.value(QString::fromLatin1(idParameter));
                           // Comes before the blockers so that an id of another facility gives 404
                           // and does not reveal through a 409 that the record is in use.
                           requireOwnRecord(db, table, facility, id);
                           // Blockers are tried in the given order and the first match decides the
                           // code. All of them pass before any cleanup runs, so a refused delete
                           // has changed nothing.
                           for (const DeleteBlocker& blocker : blockers) {
                               if (rowExists(db, blocker.query, {id}))
                                   refuseWith(blocker.code, QString::fromUtf8(blocker.message));
                           }
                           // Each cleanup takes the record's id as its single bound value.
                           for (const char* cleanup : cleanups) db.run(QString::fromLatin1(cleanup), {id});
                           db.run(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(QLatin1String(table)), {id});
                           return HttpReply::empty();
                       }));
}

}  // namespace

// `managed` adds the right check and narrows a handler to request, facility and path parameters;
// `add` puts the result on the facility's path. A new write route should go through both, as a
// handler given to `add` alone would run without the department right check.
void registerDepartmentStructureEndpoints(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    UserDirectory& users = server.users();
    RouteTable& routes = server.routes();
    const auto managed = [&server](auto write) { return departmentManaged(server, write); };
    const auto add = [&routes](const char* method, const char* path, auto handler) {
        addDepartmentRoute(routes, method, path, handler);
    };

    // The bound values are built before the statement runs, so a missing `code` or `name` throws
    // with nothing inserted. The dates may be left out and are then stored blank. A new term
    // starts with `is_active` 0.
    add("POST", "terms/", managed([&db](const SandboxRequest& request, const QString& facility, const PathParams&) {
            const Json body = request.jsonObjectBody();
            const QString id = newRecordId();
            db.run("INSERT INTO edu_terms (id, facility, code, name, starts_on, ends_on, is_active) VALUES (?, ?, ?, ?, ?, ?, 0)",
                   {id, facility, bodyRequiredText(body, "code"), bodyRequiredText(body, "name"), bodyText(body, "starts_on"),
                    bodyText(body, "ends_on")});
            return HttpReply::envelope(firstOf(terms(db, facility, id), "terms"), 201);
        }));
    add("PATCH", "terms/{term_id}/", managed([&db](const SandboxRequest& request, const QString& facility, const PathParams& p) {
            const QString id = p.value(QStringLiteral("term_id"));
            requireOwnRecord(db, "edu_terms", facility, id);
            const Json body = request.jsonObjectBody();
            for (const char* column : {"code", "name", "starts_on", "ends_on"}) {
                // A column the body leaves out keeps its stored value.
                if (!body.contains(column)) continue;
                // `column` is a `const char*`, so it is compared through `string_view`; a plain
                // `==` between pointers would compare addresses. Code and name may not be blanked,
                // but a blank date is accepted and clears the stored one.
                const QString value = column == std::string_view("code") || column == std::string_view("name")
                                          ? bodyRequiredText(body, column)
                                          : bodyText(body, column);
                // Column names from the fixed list above.
                db.run(QStringLiteral("UPDATE edu_terms SET %1 = ? WHERE id = ?").arg(QLatin1String(column)), {value, id});
            }
            return HttpReply::envelope(firstOf(terms(db, facility, id), "terms"));
        }));
    // Groups and sections are two queries with the same code and message, so the client sees one
    // refusal whichever of them uses the term.
    addRecordDelete(server, "terms/{term_id}/", "term_id", "edu_terms",
                    {{QStringLiteral("SELECT 1 FROM edu_groups WHERE term_id = ?"), "TERM_HAS_DEPENDENTS",
                      "Groups or sections use this term."},
                     {QStringLiteral("SELECT 1 FROM edu_sections WHERE term_id = ?"), "TERM_HAS_DEPENDENTS",
                      "Groups or sections use this term."}});

    add("POST", "groups/", managed([&db](const SandboxRequest& request, const QString& facility, const PathParams&) {
            const Json body = request.jsonObjectBody();
            const QString termId = bodyRequiredText(body, "term_id");
            requireOwnRecord(db, "edu_terms", facility, termId);
            const std::optional<qint64> stage = bodyStage(body, "stage");
            // `bodyStage` treats a missing or null stage as none, which suits courses and
            // sections. A group cannot do without one, as its students are matched by stage, so
            // none is refused here.
            if (!stage) throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("stage is required."));
            const QString study = bodyStudyType(body);
            const QString code = bodyRequiredText(body, "group_code");
            // Runs after all fields are validated, so malformed input gives 400 and only a
            // well-formed duplicate gives 409.
            requireUniqueGroupCode(db, facility, termId, *stage, study, code, {});
            const QString id = newRecordId();
            db.run("INSERT INTO edu_groups (id, facility, term_id, stage, study_type, group_code) VALUES (?, ?, ?, ?, ?, ?)",
                   {id, facility, termId, *stage, study, code});
            return HttpReply::envelope(firstOf(groups(db, facility, id), "groups"), 201);
        }));
    add("PATCH", "groups/{group_id}/",
        managed([&db](const SandboxRequest& request, const QString& facility, const PathParams& p) {
            const QString id = p.value(QStringLiteral("group_id"));
            requireOwnRecord(db, "edu_groups", facility, id);
            const Json body = request.jsonObjectBody();
            QSqlQuery current = db.run("SELECT term_id, stage, study_type, group_code FROM edu_groups WHERE id = ?", {id});
            // Moves onto the row before its values are read. The ownership check above has already
            // found a row with this id.
            current.next();
            // The term stays: a group never moves to another term.
            const qint64 stage = bodyStage(body, "stage").value_or(current.value(1).toLongLong());
            // Presence of the key decides, so an explicit null for `study_type` or `group_code` is
            // validated and refused with 400. A null stage, in contrast, keeps the stored one.
            const QString study = body.contains("study_type") ? bodyStudyType(body) : current.value(2).toString();
            const QString code = body.contains("group_code") ? bodyRequiredText(body, "group_code") : current.value(3).toString();
            // The check uses the merged values: a stage 3 EVENING group C patched with only
            // `group_code` "D" is tested as stage 3, EVENING, D in its stored term.
            requireUniqueGroupCode(db, facility, current.value(0).toString(), stage, study, code, id);
            // Students are tied to a group by stage, study type and code, not by its id. This
            // update writes no student row, yet it changes which students the group counts.
            db.run("UPDATE edu_groups SET stage = ?, study_type = ?, group_code = ? WHERE id = ?", {stage, study, code, id});
            return HttpReply::envelope(firstOf(groups(db, facility, id), "groups"));
        }));
    // The query that enrols a group's students serves here as the blocker: one matching student is
    // enough to refuse. The match ignores the term, so groups with equal stage, study type and
    // code in two terms count the same students. Sections do not block the delete; they only lose
    // their link to the group.
    addRecordDelete(server, "groups/{group_id}/", "group_id", "edu_groups",
                    {{QString::fromLatin1(kGroupStudentIds), "GROUP_HAS_STUDENTS", "Students belong to this group."}},
                    {"UPDATE edu_sections SET academic_group_id = NULL WHERE academic_group_id = ?"});

    add("POST", "courses/", managed([&db](const SandboxRequest& request, const QString& facility, const PathParams&) {
            const Json body = request.jsonObjectBody();
            const QString id = newRecordId();
            const std::optional<qint64> stage = bodyStage(body, "stage");
            db.run("INSERT INTO edu_courses (id, facility, code, name, stage) VALUES (?, ?, ?, ?, ?)",
                   {id, facility, bodyRequiredText(body, "code"), bodyRequiredText(body, "name"),
                    stage ? QVariant(*stage) : QVariant()});
            return HttpReply::envelope(firstOf(courses(db, facility, id), "courses"), 201);
        }));
    add("PATCH", "courses/{course_id}/",
        managed([&db](const SandboxRequest& request, const QString& facility, const PathParams& p) {
            const QString id = p.value(QStringLiteral("course_id"));
            requireOwnRecord(db, "edu_courses", facility, id);
            const Json body = request.jsonObjectBody();
            if (body.contains("code"))
                db.run("UPDATE edu_courses SET code = ? WHERE id = ?", {bodyRequiredText(body, "code"), id});
            if (body.contains("name"))
                db.run("UPDATE edu_courses SET name = ? WHERE id = ?", {bodyRequiredText(body, "name"), id});
            // A null stage clears it.
            if (body.contains("stage")) {
                // `bodyStage` gives none both for a missing and for a null stage. The `contains`
                // test around it is what tells "leave it" from "clear it".
                const std::optional<qint64> stage = bodyStage(body, "stage");
                db.run("UPDATE edu_courses SET stage = ? WHERE id = ?", {stage ? QVariant(*stage) : QVariant(), id});
            }
            return HttpReply::envelope(firstOf(courses(db, facility, id), "courses"));
        }));
    addRecordDelete(server, "courses/{course_id}/", "course_id", "edu_courses",
                    {{QStringLiteral("SELECT 1 FROM edu_sections WHERE course_id = ?"), "COURSE_HAS_SECTIONS",
                      "Sections teach this course."}});

    add("POST", "sections/", managed([&db, &users](const SandboxRequest& request, const QString& facility, const PathParams&) {
            const Json body = request.jsonObjectBody();
            const QString courseId = bodyRequiredText(body, "course_id");
            const QString termId = bodyRequiredText(body, "term_id");
            // Course, term and, when given, group each have to belong to this facility, so a
            // section cannot link to another facility's records.
            requireOwnRecord(db, "edu_courses", facility, courseId);
            requireOwnRecord(db, "edu_terms", facility, termId);
            // The group is optional: missing, blank or not a text all give "", which is stored as
            // NULL and skips the enrolment below.
            const QString groupId = bodyText(body, "academic_group_id");
            if (!groupId.isEmpty()) requireOwnRecord(db, "edu_groups", facility, groupId);
            const std::optional<qint64> stage = bodyStage(body, "stage");
            const QString id = newRecordId();
            // Every new section starts with the same session rules, written as literals: methods
            // 'qr,code', 120 minutes at most, and absence percentages of 15 for warning and 25 for
            // critical. `study_type` falls back to MORNING only when the key is missing; a null or
            // unknown value is refused. The stage comes from the body alone and is not copied from
            // the group.
            db.run(
                "INSERT INTO edu_sections (id, facility, course_id, term_id, code, academic_group_id, stage, study_type, "
                "allowed_methods, max_session_minutes, absence_warning_pct, absence_critical_pct) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'qr,code', 120, 15, 25)",
                {id, facility, courseId, termId, bodyRequiredText(body, "code"),
                 groupId.isEmpty() ? QVariant() : QVariant(groupId), stage ? QVariant(*stage) : QVariant(),
                 body.contains("study_type") ? bodyStudyType(body) : QStringLiteral("MORNING")});
            const auto enrol = body.find("auto_enroll_group");
            // With a group given, enrolment is the default: a missing key or true enrols, while
            // false, null or a value that is not a boolean does not.
            if (!groupId.isEmpty() && (enrol == body.end() || (enrol->is_boolean() && enrol->get<bool>()))) {
                // The first placeholder is the section id in the select list, the second the group
                // id inside the nested query, so the order of the binds matters. It enrols the
                // students who match at this moment; later changes to the group are not followed
                // here.
                db.run(QStringLiteral("INSERT OR IGNORE INTO edu_enrolments (section_id, student_id) SELECT ?, id FROM (%1)")
                           .arg(QLatin1String(kGroupStudentIds)),
                       {id, groupId});
            }
            // Read after the enrolment so that `student_count` already includes the students just
            // added.
            return HttpReply::envelope(firstOf(sections(db, users, facility, id), "sections"), 201);
        }));
    // Only held sessions keep a section. Its enrolments and slots are removed first, as they refer
    // to it by `section_id`; the instructor is a column of the section and goes with the row.
    addRecordDelete(server, "sections/{section_id}/", "section_id", "edu_sections",
                    {{QStringLiteral("SELECT 1 FROM edu_sessions WHERE section_id = ?"), "SECTION_HAS_SESSIONS",
                      "Sessions were held in this section."}},
                    {"DELETE FROM edu_enrolments WHERE section_id = ?", "DELETE FROM edu_slots WHERE section_id = ?"});

    // A section has one instructor here: assigning replaces, repeating changes nothing.
    add("POST", "sections/{section_id}/instructors/",
        managed([&server, &db](const SandboxRequest& request, const QString& facility, const PathParams& p) {
            const QString id = p.value(QStringLiteral("section_id"));
            requireOwnRecord(db, "edu_sections", facility, id);
            const QString person = bodyRequiredText(request.jsonObjectBody(), "person_uuid");
            QSqlQuery org = db.run("SELECT organization FROM edu_departments WHERE facility = ?", {facility});
            const QString organization = org.next() ? org.value(0).toString() : QString();
            // This tests the person being assigned, not the caller, whose department right
            // `managed` has already checked. The organization is looked up through the facility's
            // department row and stays empty when there is none.
            if (!security::holdsAtFacility(server, person, organization, facility, QStringLiteral("education.sessions.run")))
                throw ApiError::badRequest(QStringLiteral("NOT_AN_INSTRUCTOR"),
                                           QStringLiteral("This person does not teach at this facility."));
            // Stands before the update, so that a refusal thrown from it leaves the previous
            // instructor in place.
            refuseInstructorClash(db, id, person);
            db.run("UPDATE edu_sections SET instructor_user_id = ? WHERE id = ?", {person, id});
            return HttpReply::envelope(
                Json{{"section_id", toStdString(id)}, {"person_uuid", toStdString(person)}, {"role", "PRIMARY"}}, 201);
        }));
    add("DELETE", "sections/{section_id}/instructors/{person_id}/",
        managed([&db](const SandboxRequest&, const QString& facility, const PathParams& p) {
            const QString id = p.value(QStringLiteral("section_id"));
            requireOwnRecord(db, "edu_sections", facility, id);
            // The second condition clears the instructor only if it is the person named in the
            // path. Naming anyone else matches no row, changes nothing and still gets the empty
            // reply.
            db.run("UPDATE edu_sections SET instructor_user_id = NULL WHERE id = ? AND instructor_user_id = ?",
                   {id, p.value(QStringLiteral("person_id"))});
            return HttpReply::empty();
        }));
}

}  // namespace nuvra::sandbox::education
