/*
 * Looks for one overlapping lecture with a single query and refuses through refuseWith when it
 * finds one.
 */
#include "sandbox/education/instructor_clashes.h"

#include "sandbox/education/department_request_fields.h"
#include "sandbox/sandbox_database.h"

#include <QSqlQuery>

namespace nuvra::sandbox::education {

void refuseInstructorClash(SandboxDatabase& db, const QString& sectionId, const QString& person) {
    // A slot's own instructor takes precedence over its section's, hence the COALESCE on the other
    // lecture. Both time comparisons are strict, so a lecture ending at 10:30 does not clash with
    // one starting at 10:30. Sections without a term are compared with each other as one term.
    QSqlQuery clash = db.run(
        "SELECT 1 FROM edu_slots mine JOIN edu_sections ms ON ms.id = mine.section_id "
        "LEFT JOIN edu_slot_details md ON md.slot_id = mine.id "
        "JOIN edu_slots l ON l.section_id <> mine.section_id AND l.day_of_week = mine.day_of_week "
        "AND l.starts_at < mine.ends_at AND l.ends_at > mine.starts_at "
        "JOIN edu_sections c ON c.id = l.section_id AND c.facility = ms.facility "
        "AND COALESCE(c.term_id, '') = COALESCE(ms.term_id, '') "
        "LEFT JOIN edu_slot_details d ON d.slot_id = l.id "
        "WHERE mine.section_id = ? AND md.instructor_user_id IS NULL "
        "AND COALESCE(d.instructor_user_id, c.instructor_user_id) = ? LIMIT 1",
        {sectionId, person});
    if (clash.next())
        refuseWith("INSTRUCTOR_CONFLICT", QStringLiteral("The instructor teaches elsewhere at a time of this section."));
}

}  // namespace nuvra::sandbox::education
