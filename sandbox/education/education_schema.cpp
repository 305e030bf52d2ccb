/*
 * Brings the education tables to their current form, in a new database as well as in one that
 * already holds data. It creates missing tables, then adds missing columns, then creates missing
 * indexes. Each step leaves alone what is already there, so the function can run at every start.
 */
#include "sandbox/education/education_schema.h"

#include "sandbox/sandbox_database.h"

#include <QSqlQuery>

namespace nuvra::sandbox::education {

// Columns must exist before anything reads them, so this has to run before the demo data is seeded
// and before a request is served.
void createEducationTables(SandboxDatabase& db) {
    // Some rules are kept by the keys alone. A student has one record per session and one
    // enrolment per section, and a device can store a given token only once per session and
    // method. The UNIQUE user_id links an account to at most one student, while many students may
    // have none, since SQLite does not treat NULLs as equal. Column order matters too: devices and
    // challenges are inserted without column names, so a new column there means changing those
    // inserts.
    const char* const tables[] = {
        "CREATE TABLE IF NOT EXISTS edu_terms (id TEXT PRIMARY KEY, facility TEXT NOT NULL, name TEXT, starts_on TEXT, "
        "ends_on TEXT, is_active INTEGER, code TEXT)",
        "CREATE TABLE IF NOT EXISTS edu_courses (id TEXT PRIMARY KEY, facility TEXT NOT NULL, code TEXT, name TEXT)",
        "CREATE TABLE IF NOT EXISTS edu_rooms (id TEXT PRIMARY KEY, facility TEXT NOT NULL, code TEXT, name TEXT, "
        "room_kind TEXT, capacity INTEGER)",
        "CREATE TABLE IF NOT EXISTS edu_sections (id TEXT PRIMARY KEY, facility TEXT NOT NULL, course_id TEXT, term_id TEXT, "
        "code TEXT, instructor_user_id TEXT, allowed_methods TEXT, max_session_minutes INTEGER, "
        "absence_warning_pct INTEGER, absence_critical_pct INTEGER)",
        "CREATE TABLE IF NOT EXISTS edu_slots (id TEXT PRIMARY KEY, section_id TEXT NOT NULL, day_of_week INTEGER, "
        "period_number INTEGER, starts_at TEXT, ends_at TEXT, lecture_type TEXT, room_id TEXT)",
        "CREATE TABLE IF NOT EXISTS edu_students (id TEXT PRIMARY KEY, facility TEXT NOT NULL, student_number TEXT, "
        "full_name TEXT, stage INTEGER, study_type TEXT, group_code TEXT, claim_code_hash TEXT, user_id TEXT UNIQUE)",
        "CREATE TABLE IF NOT EXISTS edu_enrolments (section_id TEXT NOT NULL, student_id TEXT NOT NULL, "
        "PRIMARY KEY (section_id, student_id))",
        // Enrolments a transfer ended: the sessions held while they ran still count.
        "CREATE TABLE IF NOT EXISTS edu_past_enrolments (section_id TEXT NOT NULL, student_id TEXT NOT NULL, "
        "enrolled_at TEXT, left_at TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS edu_sessions (id TEXT PRIMARY KEY, section_id TEXT NOT NULL, status TEXT, methods TEXT, "
        "opened_at TEXT, ends_at TEXT, step_s INTEGER, slot_secret TEXT, seed TEXT, window_number INTEGER, "
        "is_makeup INTEGER, lecture_type TEXT, room_id TEXT)",
        "CREATE TABLE IF NOT EXISTS edu_records (session_id TEXT NOT NULL, student_id TEXT NOT NULL, status TEXT, "
        "methods TEXT, source TEXT, justification TEXT, recorded_at TEXT, PRIMARY KEY (session_id, student_id))",
        "CREATE TABLE IF NOT EXISTS edu_device_challenges (challenge TEXT PRIMARY KEY, user_id TEXT, expires_at TEXT, "
        "used INTEGER)",
        "CREATE TABLE IF NOT EXISTS edu_devices (id TEXT PRIMARY KEY, student_id TEXT, public_key TEXT, "
        "installation_id TEXT, platform TEXT, status TEXT, last_counter INTEGER, last_hash TEXT)",
        "CREATE TABLE IF NOT EXISTS edu_events (event_uuid TEXT PRIMARY KEY, device_id TEXT, body TEXT, signature TEXT, "
        "event_hash TEXT, result TEXT)",
        "CREATE TABLE IF NOT EXISTS edu_event_tokens (device_id TEXT NOT NULL, session_id TEXT NOT NULL, method TEXT NOT NULL, "
        "token TEXT NOT NULL, PRIMARY KEY (device_id, session_id, method, token))",
        "CREATE TABLE IF NOT EXISTS edu_claim_attempts (user_id TEXT NOT NULL, attempted_at TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS edu_claim_requests (id TEXT PRIMARY KEY, facility TEXT, student_id TEXT, user_id TEXT, "
        "status TEXT, body TEXT, created_at TEXT)",
        "CREATE TABLE IF NOT EXISTS edu_excuses (id TEXT PRIMARY KEY, student_id TEXT, section_id TEXT, reason TEXT, "
        "attachment_note TEXT, status TEXT, created_at TEXT)",
        "CREATE TABLE IF NOT EXISTS edu_departments (facility TEXT PRIMARY KEY, organization TEXT NOT NULL, name TEXT, "
        "short_code TEXT, organization_name TEXT, claim_mode TEXT, allow_search_claim INTEGER, allow_code_claim INTEGER, "
        "allow_self_register_request INTEGER)",
        "CREATE TABLE IF NOT EXISTS edu_groups (id TEXT PRIMARY KEY, facility TEXT NOT NULL, stage INTEGER, study_type TEXT, "
        "group_code TEXT)",
    };
    // IF NOT EXISTS looks only at the table's name: a table that exists with fewer columns is left
    // as it is. That is why a new column for an existing table also needs an entry in the list
    // below.
    for (const char* sql : tables) db.run(QString::fromLatin1(sql));
    // Columns added later, in databases made before them too.
    const char* const added[][3] = {{"edu_terms", "code", "TEXT"},
                                    {"edu_groups", "term_id", "TEXT"},
                                    {"edu_courses", "stage", "INTEGER"},
                                    {"edu_sections", "academic_group_id", "TEXT"},
                                    {"edu_sections", "stage", "INTEGER"},
                                    {"edu_sections", "study_type", "TEXT"},
                                    {"edu_enrolments", "enrolled_at", "TEXT"},
                                    {"edu_sessions", "closed_at", "TEXT"}};
    // The columns are added without NOT NULL or a default, so rows that were there before hold
    // NULL in them and readers must expect that.
    for (const auto& [table, column, type] : added) {
        QSqlQuery present = db.run(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ?"),
                                   {QString::fromLatin1(table), QString::fromLatin1(column)});
        // SQLite has no IF NOT EXISTS for ADD COLUMN, and adding a column twice is an error. In a
        // new database edu_terms already has its code column and is skipped here, while edu_groups
        // still gets term_id.
        if (present.next()) continue;
        // Names from the fixed list above, never from a request.
        db.run(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                   .arg(QLatin1String(table), QLatin1String(column), QLatin1String(type)));
    }
    // The lookups an import makes per row and the tallies make per enrolment.
    const char* const indexes[] = {
        "CREATE INDEX IF NOT EXISTS edu_students_by_number ON edu_students (facility, student_number)",
        "CREATE INDEX IF NOT EXISTS edu_enrolments_by_student ON edu_enrolments (student_id)",
        "CREATE INDEX IF NOT EXISTS edu_past_enrolments_by_section ON edu_past_enrolments (section_id, student_id)",
        "CREATE INDEX IF NOT EXISTS edu_sessions_by_section ON edu_sessions (section_id, status)",
        "CREATE INDEX IF NOT EXISTS edu_records_by_student ON edu_records (student_id)",
    };
    // Has to follow the table loop, because an index can only be created on a table that exists.
    for (const char* sql : indexes) db.run(QString::fromLatin1(sql));
}

}  // namespace nuvra::sandbox::education
