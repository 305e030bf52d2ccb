/*
 * Keeps two tables in step: edu_enrolments holds the running enrolments and edu_past_enrolments
 * the ended ones with the time they ended. Joining inserts a row stamped with the current time;
 * leaving copies the row to the past table and then deletes it. Moving a student between groups
 * combines both around an update of the student's own row.
 */
#include "sandbox/education/group_enrolment.h"

#include "sandbox/sandbox_database.h"

#include <QSqlQuery>

namespace nuvra::sandbox::education {

namespace {

// A student's group is the facility's group of the same stage, study type and
// code (the newest term's when several terms have one), as the lists show it.
QString currentGroupOf(SandboxDatabase& db, const QString& studentId) {
    // The student's row holds no group id, so the group is found by matching facility, stage,
    // study type and code. SQLite sorts NULL last in descending order, so a group without a term
    // start is taken only when no dated one matches; g.id settles ties.
    QSqlQuery q = db.run(
        "SELECT g.id FROM edu_students s JOIN edu_groups g ON g.facility = s.facility AND g.stage = s.stage "
        "AND g.study_type = s.study_type AND g.group_code = s.group_code LEFT JOIN edu_terms t ON t.id = g.term_id "
        "WHERE s.id = ? ORDER BY t.starts_on DESC, g.id LIMIT 1",
        {studentId});
    return q.next() ? q.value(0).toString() : QString();
}

}  // namespace

void enrolInGroupSections(SandboxDatabase& db, const QString& facility, const QString& studentId, const QString& groupId) {
    db.run(
        "INSERT OR IGNORE INTO edu_enrolments (section_id, student_id, enrolled_at) "
        "SELECT id, ?, ? FROM edu_sections WHERE facility = ? AND academic_group_id = ?",
        {studentId, SandboxDatabase::timestamp(db.now()), facility, groupId});
}

void enrolInSection(SandboxDatabase& db, const QString& sectionId, const QString& studentId) {
    db.run("INSERT OR IGNORE INTO edu_enrolments (section_id, student_id, enrolled_at) VALUES (?, ?, ?)",
           {sectionId, studentId, SandboxDatabase::timestamp(db.now())});
}

void endSectionEnrolment(SandboxDatabase& db, const QString& sectionId, const QString& studentId) {
    // The copy has to come before the delete, since it reads enrolled_at from the row that the
    // delete removes.
    db.run(
        "INSERT INTO edu_past_enrolments (section_id, student_id, enrolled_at, left_at) "
        "SELECT section_id, student_id, enrolled_at, ? FROM edu_enrolments WHERE section_id = ? AND student_id = ?",
        {SandboxDatabase::timestamp(db.now()), sectionId, studentId});
    db.run("DELETE FROM edu_enrolments WHERE section_id = ? AND student_id = ?", {sectionId, studentId});
}

void moveStudentIntoGroup(SandboxDatabase& db, const QString& facility, const QString& studentId, const QString& groupId) {
    // Must be read before the student's row is updated below, because the group is derived from
    // the very columns that update changes.
    const QString before = currentGroupOf(db, studentId);
    // Moving into the group already held ends nothing, and the insert at the end ignores the
    // existing rows, so their enrolled_at stays.
    if (!before.isEmpty() && before != groupId) {
        // The old group's enrolments end now: the sessions held until now keep
        // counting, later ones are none of the student's.
        const QString oldSections = QStringLiteral(
            "student_id = ? AND section_id IN (SELECT id FROM edu_sections WHERE facility = ? AND academic_group_id = ?)");
        db.run(QStringLiteral("INSERT INTO edu_past_enrolments (section_id, student_id, enrolled_at, left_at) "
                              "SELECT section_id, student_id, enrolled_at, ? FROM edu_enrolments WHERE ") +
                   oldSections,
               {SandboxDatabase::timestamp(db.now()), studentId, facility, before});
        db.run(QStringLiteral("DELETE FROM edu_enrolments WHERE ") + oldSections, {studentId, facility, before});
    }
    // The group must belong to the facility: without a matching row the subquery yields NULL for
    // all three columns.
    db.run(
        "UPDATE edu_students SET (stage, study_type, group_code) = "
        "(SELECT stage, study_type, group_code FROM edu_groups WHERE facility = ? AND id = ?) WHERE id = ?",
        {facility, groupId, studentId});
    enrolInGroupSections(db, facility, studentId, groupId);
}

}  // namespace nuvra::sandbox::education
