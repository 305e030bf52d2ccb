/*
 * Reads a facility's terms, groups, courses and sections as JSON lists, each under its own key.
 * Every query filters by facility and takes an optional id, so the same function serves a whole
 * list and the single record a write replies with. The first three pass their rows through a
 * shared converter driven by a column table; sections are built by hand because they also need the
 * user directory.
 */
#include "sandbox/education/department_structure_reads.h"

#include "sandbox/sandbox_database.h"
#include "sandbox/user_directory.h"

#include <QSqlQuery>

namespace nuvra::sandbox::education {

namespace {

// `toLongLong` turns NULL into 0, so a column that may be NULL needs `numberOrNull` to stay apart
// from a real 0.
enum class StructureValue { text, number, numberOrNull };

// The default lets a text column be written as just its key, such as `{"id"}`.
struct StructureColumn {
    const char* key;
    StructureValue value = StructureValue::text;
};

// Every row of `q` as one record, its columns in the order of `columns`.
Json structureRowsOf(QSqlQuery& q, std::initializer_list<StructureColumn> columns) {
    // Starts as an array so that no rows give [] and not null.
    Json list = Json::array();
    while (q.next()) {
        Json record = Json::object();
        int at = 0;
        for (const StructureColumn& column : columns) {
            // Columns are matched by position, not by name, so the table a caller passes has to
            // follow the order of its SELECT list.
            const QVariant value = q.value(at++);
            switch (column.value) {
            // A NULL text comes out as "", for example `term_name` when the join finds no term.
            case StructureValue::text: record[column.key] = toStdString(value.toString()); break;
            case StructureValue::number: record[column.key] = value.toLongLong(); break;
            case StructureValue::numberOrNull:
                record[column.key] = value.isNull() ? Json(nullptr) : Json(value.toLongLong());
                break;
            }
        }
        list.push_back(std::move(record));
    }
    return list;
}

}  // namespace

// `only` is bound twice: an empty one makes the first condition true for all rows, otherwise only
// the row with that id is left. The facility condition applies in both cases, so an id of another
// facility gives an empty list.
Json terms(SandboxDatabase& db, const QString& facility, const QString& only) {
    QSqlQuery q = db.run(
        "SELECT id, code, name, starts_on, ends_on FROM edu_terms WHERE facility = ? AND (? = '' OR id = ?) "
        "ORDER BY starts_on DESC",
        {facility, only, only});
    return Json{{"terms", structureRowsOf(q, {{"id"}, {"code"}, {"name"}, {"starts_on"}, {"ends_on"}})}};
}

// The count matches students by stage, study type and code, the same rule that the enrolment and
// the delete check use. If one changes, the others have to follow, or a group shown with 0
// students could refuse its delete.
Json groups(SandboxDatabase& db, const QString& facility, const QString& only) {
    QSqlQuery q = db.run(
        "SELECT g.id, g.term_id, t.name, g.stage, g.study_type, g.group_code, "
        "(SELECT COUNT(*) FROM edu_students s WHERE s.facility = g.facility AND s.stage = g.stage "
        " AND s.study_type = g.study_type AND s.group_code = g.group_code) "
        "FROM edu_groups g LEFT JOIN edu_terms t ON t.id = g.term_id WHERE g.facility = ? "
        "AND (? = '' OR g.id = ?) ORDER BY g.stage, g.study_type, g.group_code",
        {facility, only, only});
    return Json{{"groups", structureRowsOf(q, {{"id"},
                                               {"term_id"},
                                               {"term_name"},
                                               {"stage", StructureValue::number},
                                               {"study_type"},
                                               {"group_code"},
                                               {"student_count", StructureValue::number}})}};
}

Json courses(SandboxDatabase& db, const QString& facility, const QString& only) {
    QSqlQuery q = db.run("SELECT id, code, name, stage FROM edu_courses WHERE facility = ? AND (? = '' OR id = ?) ORDER BY code",
                         {facility, only, only});
    // A course may have no stage, so it is read as null when unset.
    return Json{{"courses", structureRowsOf(q, {{"id"}, {"code"}, {"name"}, {"stage", StructureValue::numberOrNull}})}};
}

// The left joins keep a section in the list even when its course or term row is not found; those
// texts are then "".
Json sections(SandboxDatabase& db, UserDirectory& users, const QString& facility, const QString& only) {
    QSqlQuery q = db.run(
        "SELECT c.id, c.code, k.code, k.name, t.code, c.study_type, c.academic_group_id, c.instructor_user_id, "
        "(SELECT COUNT(*) FROM edu_enrolments e WHERE e.section_id = c.id) "
        "FROM edu_sections c LEFT JOIN edu_courses k ON k.id = c.course_id LEFT JOIN edu_terms t ON t.id = c.term_id "
        "WHERE c.facility = ? AND (? = '' OR c.id = ?) ORDER BY k.code, c.code",
        {facility, only, only});
    Json list = Json::array();
    while (q.next()) {
        Json instructors = Json::array();
        // Column 7 holds at most one instructor, but the reply carries a list. When the directory
        // finds no account for the value, the list stays empty.
        if (const std::optional<UserAccount> instructor = users.findById(q.value(7).toString())) {
            instructors.push_back(
                Json{{"person_uuid", toStdString(instructor->id)}, {"full_name", toStdString(instructor->displayName)}});
        }
        // Values are picked by their place in the SELECT, so inserting a column there shifts every
        // number here. The label joins course code and section code: "CE410" and "S2-M-A" give
        // "CE410 S2-M-A".
        list.push_back(Json{{"id", toStdString(q.value(0).toString())},
                            {"label", toStdString(q.value(2).toString() + u' ' + q.value(1).toString())},
                            {"code", toStdString(q.value(1).toString())},
                            {"course_code", toStdString(q.value(2).toString())},
                            {"course_name", toStdString(q.value(3).toString())},
                            {"term_code", toStdString(q.value(4).toString())},
                            {"study_type", toStdString(q.value(5).toString())},
                            {"academic_group_id", q.value(6).isNull() ? Json(nullptr) : Json(toStdString(q.value(6).toString()))},
                            {"student_count", q.value(8).toLongLong()},
                            {"instructors", instructors}});
    }
    return Json{{"sections", list}};
}

}  // namespace nuvra::sandbox::education
