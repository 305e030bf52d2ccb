/*
 * Serves a department's instructors, rooms and weekly timetable, and exports the timetable as a
 * workbook. One SELECT joins a slot with its section, course, group, room and optional details
 * row; the timetable, the export and the instructors' load read it by column position. A details
 * row overrides its section's study type and instructor, and the period length as the weekly
 * hours. Adding a slot validates the request, then looks for overlapping lectures, then inserts
 * the slot and its details. Registration creates the two extra tables before it seeds the demo
 * data that goes into them.
 */
#include "sandbox/api_error.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/attendance_workbook.h"
#include "sandbox/education/department_demo_seed.h"
#include "sandbox/education/department_endpoints.h"
#include "sandbox/education/department_request_fields.h"
#include "sandbox/education/department_routes.h"
#include "sandbox/education/education_rooms.h"
#include "sandbox/education/period_times.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/user_directory.h"

#include <QSqlQuery>
#include <QTime>

#include <cmath>
#include <set>

namespace nuvra::sandbox::education {

// Named apart from the family's other helpers, which share this unity batch.
namespace timetable {

// The right that makes a person count as an instructor of a facility, with or without sections to
// teach.
constexpr char kInstructorRight[] = "education.sessions.run";

// A slot's own study type, hours and instructor; without a row it takes its section's.
const char kSlotDetailsTable[] =
    "CREATE TABLE IF NOT EXISTS edu_slot_details (slot_id TEXT PRIMARY KEY, study_type TEXT, weekly_hours REAL, "
    "instructor_user_id TEXT)";
// The key lets one person have a different profile in each facility. The inserts in this file name
// no columns, so their values must follow this column order, and a new column means changing them
// too.
const char kProfilesTable[] =
    "CREATE TABLE IF NOT EXISTS edu_instructor_profiles (facility TEXT NOT NULL, person_id TEXT NOT NULL, "
    "academic_rank TEXT, degree TEXT, title_prefix TEXT, max_weekly_hours INTEGER, specialization TEXT, "
    "PRIMARY KEY (facility, person_id))";

// Every slot of a facility with what the timetable shows of it; its stage is
// its group's, so a section without a group gives lectures without one.
const char kSlotSelect[] =
    "SELECT l.id, l.section_id, c.code, k.code, k.name, g.stage, "
    "COALESCE(d.study_type, c.study_type, 'MORNING'), g.group_code, l.day_of_week, l.period_number, l.starts_at, "
    "l.ends_at, l.lecture_type, d.weekly_hours, l.room_id, r.code, r.name, "
    "COALESCE(d.instructor_user_id, c.instructor_user_id), c.term_id, c.academic_group_id "
    "FROM edu_slots l JOIN edu_sections c ON c.id = l.section_id LEFT JOIN edu_courses k ON k.id = c.course_id "
    "LEFT JOIN edu_groups g ON g.id = c.academic_group_id LEFT JOIN edu_rooms r ON r.id = l.room_id "
    "LEFT JOIN edu_slot_details d ON d.slot_id = l.id WHERE c.facility = ? ";

// 08:30 to 10:00 gives 1.5. A time that doesn't parse as HH:mm gives 0 hours instead of an error.
double spanHours(const QString& start, const QString& end) {
    const QTime from = QTime::fromString(start, QStringLiteral("HH:mm"));
    const QTime to = QTime::fromString(end, QStringLiteral("HH:mm"));
    return from.isValid() && to.isValid() ? from.secsTo(to) / 3600.0 : 0;
}

// A slot's hours: its own when given, else the length of its period.
double slotHours(const QSqlQuery& row) {
    // The row must come from kSlotSelect: 13 is the slot's own hours, 10 and 11 its start and end.
    // An own value of 0 is kept; only null falls back to the period.
    return row.value(13).isNull() ? spanHours(row.value(10).toString(), row.value(11).toString()) : row.value(13).toDouble();
}

// A facility without a department row gives an empty string.
QString organizationOf(SandboxDatabase& db, const QString& facility) {
    QSqlQuery q = db.run("SELECT organization FROM edu_departments WHERE facility = ?", {facility});
    return q.next() ? q.value(0).toString() : QString();
}

// Looks at the right alone, not at assigned sections. Rights are held per organization and
// facility, so the organization is looked up first.
bool isInstructorOf(SandboxServer& server, const QString& facility, const QString& person) {
    return security::holdsAtFacility(server, person, organizationOf(server.database(), facility), facility,
                                     QString::fromLatin1(kInstructorRight));
}

// Whether today's lecture was taken, missed or is running, from today's sessions of its section.
Json todayFields(SandboxDatabase& db, const QString& sectionId, qint64 day, const QString& endsAt) {
    // Taken once, so that the day, the session date and the missed check below all use the same
    // moment.
    const QDateTime now = db.now();
    // Qt counts Monday as 1 to Sunday as 7, while slots count Sunday as 0. The remainder turns 7
    // into 0 and leaves 1 to 6 as they are, so Saturday is 6 in both.
    const bool today = day == now.date().dayOfWeek() % 7;
    // A lecture on another day returns these defaults, so slots have the same keys whatever the
    // day.
    Json fields{{"is_today", today}, {"today_status", ""}, {"today_present_count", 0}, {"today_enrolled_count", 0}};
    if (!today) return fields;
    // The comparison in ORDER BY gives 1 for an open session and 0 otherwise, so an open one comes
    // before a closed one opened later; among equals the latest wins. The first ten characters of
    // opened_at are compared with today's ISO date.
    QSqlQuery session = db.run(
        "SELECT id, status FROM edu_sessions WHERE section_id = ? AND substr(opened_at, 1, 10) = ? "
        "ORDER BY status = 'OPEN' DESC, opened_at DESC LIMIT 1",
        {sectionId, now.date().toString(Qt::ISODate)});
    if (session.next()) {
        const QString sessionId = session.value(0).toString();
        fields["today_status"] = session.value(1).toString() == u"OPEN" ? "LIVE_OPEN" : "TAKEN";
        // Counts PRESENT alone, so excused students are not part of it.
        QSqlQuery present = db.run("SELECT COUNT(*) FROM edu_records WHERE session_id = ? AND status = 'PRESENT'", {sessionId});
        present.next();
        fields["today_present_count"] = present.value(0).toLongLong();
        // Counts the enrolments of this moment, not those at the time the session was opened.
        QSqlQuery enrolled = db.run("SELECT COUNT(*) FROM edu_enrolments WHERE section_id = ?", {sectionId});
        enrolled.next();
        fields["today_enrolled_count"] = enrolled.value(0).toLongLong();
    } else {
        // No session today. A lecture that ended at 10:00 is MISSED at 10:01; until its end it
        // stays UPCOMING, even when it has already begun. An end that doesn't parse also stays
        // UPCOMING.
        const QTime end = QTime::fromString(endsAt, QStringLiteral("HH:mm"));
        fields["today_status"] = end.isValid() && end < now.time() ? "MISSED" : "UPCOMING";
    }
    return fields;
}

// The extra condition is appended after the facility condition, so it must be empty or begin with
// AND. Its binds follow the facility in the same order as its placeholders.
Json slotsJson(SandboxServer& server, const QString& facility, const QString& where, const QVariantList& binds) {
    SandboxDatabase& db = server.database();
    QVariantList all{facility};
    all.append(binds);
    // Sorted as a week reads, by day and then period; the id settles lectures that share both.
    QSqlQuery q =
        db.run(QString::fromLatin1(kSlotSelect) + where + QStringLiteral(" ORDER BY l.day_of_week, l.period_number, l.id"), all);
    Json lectures = Json::array();
    while (q.next()) {
        // Column 17 is the slot's own instructor or else the section's. If the user directory
        // doesn't know the id, the id is still sent and the name is empty.
        const QString instructor = q.value(17).toString();
        const std::optional<UserAccount> person = instructor.isEmpty() ? std::nullopt : server.users().findById(instructor);
        Json slot{{"id", toStdString(q.value(0).toString())},
                  {"section_id", toStdString(q.value(1).toString())},
                  {"section_code", toStdString(q.value(2).toString())},
                  {"course_code", toStdString(q.value(3).toString())},
                  {"course_name", toStdString(q.value(4).toString())},
                  {"stage", q.value(5).isNull() ? Json(nullptr) : Json(q.value(5).toLongLong())},
                  {"study_type", toStdString(q.value(6).toString())},
                  {"group_code", toStdString(q.value(7).toString())},
                  {"day_of_week", q.value(8).toLongLong()},
                  {"period_number", q.value(9).toLongLong()},
                  {"starts_at", toStdString(q.value(10).toString())},
                  {"ends_at", toStdString(q.value(11).toString())},
                  {"lecture_type", toStdString(q.value(12).toString())},
                  {"weekly_hours", slotHours(q)},
                  {"room_id", q.value(14).isNull() ? Json(nullptr) : Json(toStdString(q.value(14).toString()))},
                  {"room_code", toStdString(q.value(15).toString())},
                  {"room_name", toStdString(q.value(16).toString())},
                  {"instructor_person_uuid", instructor.isEmpty() ? Json(nullptr) : Json(toStdString(instructor))},
                  {"instructor_name", toStdString(person ? person->displayName : QString())},
                  {"updated_recently", false}};
        // Merges today's keys into the slot. The session is looked up per slot, so a long
        // timetable runs several small queries for each of today's lectures.
        slot.update(todayFields(db, q.value(1).toString(), q.value(8).toLongLong(), q.value(11).toString()));
        lectures.push_back(slot);
    }
    return lectures;
}

// The POST handler passes the new room's id to get back just that record; the list passes none.
Json roomsJson(SandboxDatabase& db, const QString& facility, const QString& id = {}) {
    return Json{{"rooms", facilityRooms(db, facility, id)}};
}

// The facility's instructors: whoever teaches there, with or without sections,
// with their profile and the load their slots give them.
Json instructorsJson(SandboxServer& server, const QString& facility) {
    SandboxDatabase& db = server.database();
    // The set joins two sources without duplicates: people who teach a section and members who
    // hold the instructor right. It also sorts by id, which keeps the list in a steady order.
    std::set<QString> people;
    // Someone assigned to a section is listed even without the right.
    QSqlQuery taught = db.run(
        "SELECT DISTINCT instructor_user_id FROM edu_sections WHERE facility = ? AND instructor_user_id IS NOT NULL", {facility});
    while (taught.next()) people.insert(taught.value(0).toString());
    // The memberships are those of the whole organization, so they are narrowed to this facility
    // before the right is checked.
    for (const Membership& m : server.users().facilityMemberships(organizationOf(db, facility)))
        if (m.facilityId == facility && isInstructorOf(server, facility, m.userId)) people.insert(m.userId);
    Json list = Json::array();
    for (const QString& id : people) {
        const std::optional<UserAccount> person = server.users().findById(id);
        Json assigned = Json::array();
        QSqlQuery held =
            db.run("SELECT id FROM edu_sections WHERE facility = ? AND instructor_user_id = ? ORDER BY code", {facility, id});
        while (held.next()) assigned.push_back(toStdString(held.value(0).toString()));
        QSqlQuery weekly = db.run(
            QString::fromLatin1(kSlotSelect) + QStringLiteral("AND COALESCE(d.instructor_user_id, c.instructor_user_id) = ?"),
            {facility, id});
        qint64 lectures = 0;
        // The hours are split twice, by lecture type and by study type, and both splits add up to
        // the same total. Two morning practicals of 3 hours and an evening theory lecture of 1.5
        // give practical 6, theory 1.5, morning 6, evening 1.5 and 7.5 a week. A type other than
        // PRACTICAL counts as theory, and a study type other than EVENING as morning.
        double theory = 0, practical = 0, morning = 0, evening = 0;
        std::set<qint64> days;
        while (weekly.next()) {
            const double hours = slotHours(weekly);
            ++lectures;
            // A set, so two lectures on one day make one working day, and the days come out in
            // ascending order.
            days.insert(weekly.value(8).toLongLong());
            (weekly.value(12).toString().toUpper() == u"PRACTICAL" ? practical : theory) += hours;
            (weekly.value(6).toString() == u"EVENING" ? evening : morning) += hours;
        }
        QSqlQuery profile = db.run(
            "SELECT academic_rank, degree, title_prefix, max_weekly_hours, specialization FROM edu_instructor_profiles "
            "WHERE facility = ? AND person_id = ?",
            {facility, id});
        // Kept in a variable because calling next() again would move past the one row the values
        // are read from.
        const bool hasProfile = profile.next();
        // The fallback stands in for a missing profile row, not for an empty column: an existing
        // profile with no degree gives an empty degree. Without a profile the rank is LECTURER and
        // the limit 14.
        const auto text = [&](int column, const char* fallback) {
            return toStdString(hasProfile ? profile.value(column).toString() : QString::fromLatin1(fallback));
        };
        list.push_back(Json{{"person_uuid", toStdString(id)},
                            {"full_name", toStdString(person ? person->displayName : QString())},
                            {"email", toStdString(person ? person->email : QString())},
                            {"assigned_sections", assigned},
                            {"academic_rank", text(0, "LECTURER")},
                            {"degree", text(1, "")},
                            {"title_prefix", text(2, "")},
                            {"max_weekly_hours", hasProfile ? profile.value(3).toLongLong() : 14},
                            {"weekly_lectures", lectures},
                            {"weekly_hours", theory + practical},
                            {"theory_hours", theory},
                            {"practical_hours", practical},
                            {"morning_hours", morning},
                            {"evening_hours", evening},
                            {"working_days", Json(std::vector<qint64>(days.begin(), days.end()))},
                            {"specialization", text(4, "")}});
    }
    return Json{{"instructors", list}};
}

// An integer member; missing or null gives none, anything but an integer 400.
std::optional<qint64> bodyInteger(const Json& body, const char* key) {
    // A number written as 3.0 is a floating-point value to the JSON library and is refused as
    // well.
    const auto it = body.find(key);
    if (it == body.end() || it->is_null()) return std::nullopt;
    if (!it->is_number_integer())
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QStringLiteral("%1 must be an integer.").arg(QLatin1String(key)));
    return it->get<qint64>();
}

// Builds on bodyInteger, so a value of the wrong type is reported as such, and "is required" is
// left for a missing or null one.
qint64 bodyRequiredInteger(const Json& body, const char* key) {
    const std::optional<qint64> value = bodyInteger(body, key);
    if (!value)
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("%1 is required.").arg(QLatin1String(key)));
    return *value;
}

// Another lecture of the same term and day whose clock times overlap the new
// one's (periods of different lengths overlap: 12:00-14:00 and 13:00-14:30)
// and that holds the room, the instructor or students of the new one: the
// same section, the same group, or, where either section has no group, a
// student enrolled in both.
void refuseClashes(SandboxDatabase& db, const QString& facility, const QString& sectionId, qint64 day, const QString& starts,
                   const QString& ends, const QString& roomId, const QString& instructor) {
    // Read first, because the term limits which lectures are compared and the group decides how
    // shared students are found.
    QSqlQuery section = db.run("SELECT term_id, academic_group_id FROM edu_sections WHERE id = ?", {sectionId});
    section.next();
    // A section without a term gives an empty string. The query below turns a null term into the
    // same, so sections without a term are compared with each other.
    const QString term = section.value(0).toString();
    const QString group = section.value(1).toString();
    // Two spans overlap when one starts before the other ends and ends after it starts, hence the
    // new end is bound before the new start. The bounds are strict: 12:00-13:30 and 13:30-15:00
    // only touch and don't clash. Comparing the times as text works because HH:mm has leading
    // zeros. The group is bound three times for the third column, which is true when students are
    // shared.
    QSqlQuery others = db.run(
        "SELECT l.room_id, COALESCE(d.instructor_user_id, c.instructor_user_id), "
        "c.id = ? OR (? <> '' AND c.academic_group_id = ?) OR ((? = '' OR c.academic_group_id IS NULL) AND EXISTS ("
        " SELECT 1 FROM edu_enrolments a JOIN edu_enrolments b ON b.student_id = a.student_id "
        " WHERE a.section_id = ? AND b.section_id = c.id)) "
        "FROM edu_slots l JOIN edu_sections c ON c.id = l.section_id LEFT JOIN edu_slot_details d ON d.slot_id = l.id "
        "WHERE c.facility = ? AND COALESCE(c.term_id, '') = ? AND l.day_of_week = ? AND l.starts_at < ? AND l.ends_at > ?",
        {sectionId, group, group, group, sectionId, facility, term, day, ends, starts});
    // The first lecture with a clash decides the error, and within one lecture the room is tested
    // before the instructor and the instructor before the students.
    while (others.next()) {
        // A lecture without a room can't clash over one; the same holds for the instructor below.
        if (!roomId.isEmpty() && others.value(0).toString() == roomId)
            refuseWith("ROOM_CONFLICT", QStringLiteral("The room is taken at that time."));
        if (!instructor.isEmpty() && others.value(1).toString() == instructor)
            refuseWith("INSTRUCTOR_CONFLICT", QStringLiteral("The instructor teaches elsewhere at that time."));
        if (others.value(2).toBool()) refuseWith("GROUP_CONFLICT", QStringLiteral("The group has another lecture at that time."));
    }
}

// Lays out lectures from slotsJson for one study type. The rows keep the order they arrive in, by
// day and period.
QByteArray timetableWorkbook(const Json& lectures, const QString& study) {
    QList<QList<WorkbookCell>> rows;
    for (const Json& s : lectures) {
        // Filtered here on the effective study type, which slotsJson has already worked out from
        // the slot, its section or the MORNING default.
        if (QString::fromStdString(s.at("study_type").get<std::string>()) != study) continue;
        // Gives empty text for a value that isn't a string, where reading it directly would throw.
        const auto text = [&](const char* key) {
            return s.at(key).is_string() ? QString::fromStdString(s.at(key).get<std::string>()) : QString();
        };
        // The cells must follow the order of the captions below. Day and period are passed as
        // numbers, the time span as one text such as "08:30 - 10:00".
        rows.append({double(s.at("day_of_week").get<qint64>()), double(s.at("period_number").get<qint64>()),
                     text("starts_at") + QStringLiteral(" - ") + text("ends_at"), text("course_code"), text("course_name"),
                     text("section_code"), text("group_code"), text("lecture_type"), text("room_code"), text("instructor_name"),
                     s.at("weekly_hours").get<double>()});
    }
    return workbookBytes(
        QStringLiteral("Timetable"),
        {QStringLiteral("Day"), QStringLiteral("Period"), QStringLiteral("Time"), QStringLiteral("Course code"),
         QStringLiteral("Course name"), QStringLiteral("Section"), QStringLiteral("Group"), QStringLiteral("Lecture type"),
         QStringLiteral("Room"), QStringLiteral("Instructor"), QStringLiteral("Weekly hours")},
        rows);
}

// Returns the condition and appends its value together, so placeholders and binds stay in step.
// Without a term it touches neither, and the lectures of all terms are listed.
QString termWhere(const SandboxRequest& request, QVariantList& binds) {
    const QString term = request.queryValue(QStringLiteral("term_id")).value_or(QString());
    if (term.isEmpty()) return {};
    binds.append(term);
    return QStringLiteral("AND c.term_id = ?");
}

// Fills the last group with twelve decimal digits: 3153 ends in 000000003153.
QString demoId(int n) { return QStringLiteral("6f1c2a10-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')); }

// Rooms of all three kinds, a Thursday and a period-5 lecture of the section
// nobody teaches, the lecturer's slots of three hours (12 of 14) and the
// teacher's limit below his nine hours.
void seedTimetableDemo(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    const QString key = QStringLiteral("education_timetable_demo_seeded");
    // The marker makes this run once per database, so demo rows that somebody deletes don't come
    // back at the next start.
    if (!db.meta(key).isEmpty()) return;
    const QString& facility = demo::educationFacilityId;
    db.transaction([&] {
        db.run(
            "INSERT OR IGNORE INTO edu_rooms (id, facility, code, name, room_kind, capacity) "
            "VALUES (?, ?, 'WS1', 'ورشة الإلكترونيات', 'WORKSHOP', 25)",
            {demoId(3153), facility});
        const QString lone = departmentdemo::unassignedSectionId;
        // Day 4 is Thursday and day 6 Saturday, with Sunday as 0. The times are written out and go
        // straight into the table, without the clash check that the POST route makes.
        db.run(
            "INSERT OR IGNORE INTO edu_slots (id, section_id, day_of_week, period_number, starts_at, ends_at, lecture_type, "
            "room_id) VALUES (?, ?, 4, 1, '15:00', '16:30', 'THEORY', ?), (?, ?, 6, 5, '14:30', '16:00', 'PRACTICAL', ?)",
            {demoId(3270), lone, demoId(3152), demoId(3271), lone, demoId(3153)});
        QSqlQuery lecturerSlots =
            db.run("SELECT l.id FROM edu_slots l JOIN edu_sections c ON c.id = l.section_id WHERE c.instructor_user_id = ?",
                   {departmentdemo::lecturerId});
        // The ids are gathered before the writes, so the loop that reads the slots is finished
        // when the inserts begin.
        QStringList ids;
        while (lecturerSlots.next()) ids << lecturerSlots.value(0).toString();
        // Sets the hours alone. Study type and instructor stay null, so both still come from the
        // section.
        for (const QString& id : ids)
            db.run("INSERT OR IGNORE INTO edu_slot_details (slot_id, weekly_hours) VALUES (?, 3)", {id});
        db.run(
            "INSERT OR IGNORE INTO edu_instructor_profiles VALUES (?, ?, 'ASSISTANT_PROFESSOR', 'PhD', 'Dr.', 8, "
            "'Computer networks')",
            {facility, demo::users::teacher});
        // Part of the same transaction: if a statement above fails, no marker is kept and the next
        // start tries again.
        db.setMeta(key, QStringLiteral("1"));
    });
}

}  // namespace timetable

// Prepares the tables and demo data, then adds the routes. The handlers keep references to the
// server and its database, so the server must outlive them.
void registerDepartmentTimetableEndpoints(SandboxServer& server) {
    using namespace timetable;
    SandboxDatabase& db = server.database();
    RouteTable& routes = server.routes();
    security::installRightCheck(server);
    // Both tables must exist before the seed, which writes to them.
    db.run(QString::fromLatin1(kSlotDetailsTable));
    db.run(QString::fromLatin1(kProfilesTable));
    seedTimetableDemo(server);
    const auto managed = [&server](auto handle) { return departmentManaged(server, handle); };
    const auto add = [&routes](const char* method, const char* path, auto handler) {
        addDepartmentRoute(routes, method, path, handler);
    };

    add("GET", "instructors/", managed([&server](const SandboxRequest&, const QString& facility, const PathParams&) {
            return HttpReply::envelope(instructorsJson(server, facility));
        }));
    add("PUT", "instructors/{person_id}/profile/",
        managed([&server, &db](const SandboxRequest& request, const QString& facility, const PathParams& p) {
            const QString person = p.value(QStringLiteral("person_id"));
            // A profile can be written only for a holder of the instructor right at this facility;
            // anyone else is answered as not found.
            if (!isInstructorOf(server, facility, person)) throw ApiError::notFound();
            const Json body = request.jsonObjectBody();
            // Read before the write, because INSERT OR REPLACE swaps the whole row and the old
            // limit would be gone.
            QSqlQuery old = db.run("SELECT max_weekly_hours FROM edu_instructor_profiles WHERE facility = ? AND person_id = ?",
                                   {facility, person});
            // A body without max_weekly_hours keeps the stored limit, or takes 14 for a first
            // profile. The other fields are not carried over; they are written from the body.
            const qint64 previousLimit = old.next() ? old.value(0).toLongLong() : 14;
            db.run("INSERT OR REPLACE INTO edu_instructor_profiles VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {facility, person, bodyRequiredText(body, "academic_rank"), bodyText(body, "degree"),
                    bodyText(body, "title_prefix"), bodyInteger(body, "max_weekly_hours").value_or(previousLimit),
                    bodyText(body, "specialization")});
            // The list is built again so that the reply holds the instructor's load along with the
            // new profile, in the shape of a list entry.
            const Json listed = instructorsJson(server, facility);
            for (const Json& one : listed.at("instructors"))
                if (one.at("person_uuid") == toStdString(person)) return HttpReply::envelope(one);
            // Reached when the person holds the right but is not in the list, having neither a
            // membership of this facility nor a section in it.
            return HttpReply::envelope(Json::object());
        }));

    add("GET", "rooms/", managed([&db](const SandboxRequest&, const QString& facility, const PathParams&) {
            return HttpReply::envelope(roomsJson(db, facility));
        }));
    add("POST", "rooms/", managed([&db](const SandboxRequest& request, const QString& facility, const PathParams&) {
            const Json body = request.jsonObjectBody();
            const QString code = bodyRequiredText(body, "code");
            // Room codes are unique within a facility, not across facilities.
            if (rowExists(db, QStringLiteral("SELECT 1 FROM edu_rooms WHERE facility = ? AND code = ?"), {facility, code}))
                refuseWith("ROOM_ALREADY_EXISTS", QStringLiteral("A room with this code exists."));
            const QString kind =
                bodyText(body, "room_kind").isEmpty() ? QStringLiteral("LECTURE_HALL") : bodyText(body, "room_kind");
            const QString id = newRecordId();
            // The name is checked while the values are gathered, before the statement runs, so a
            // missing name inserts nothing. A missing capacity is stored as 0.
            db.run("INSERT INTO edu_rooms (id, facility, code, name, room_kind, capacity) VALUES (?, ?, ?, ?, ?, ?)",
                   {id, facility, code, bodyRequiredText(body, "name"), kind, bodyInteger(body, "capacity").value_or(0)});
            return HttpReply::envelope(firstOf(roomsJson(db, facility, id), "rooms"), 201);
        }));
    add("DELETE", "rooms/{room_id}/", managed([&db](const SandboxRequest&, const QString& facility, const PathParams& p) {
            const QString id = p.value(QStringLiteral("room_id"));
            // The facility is checked first, since the two statements that follow go by room id
            // alone.
            if (!rowExists(db, QStringLiteral("SELECT 1 FROM edu_rooms WHERE facility = ? AND id = ?"), {facility, id}))
                throw ApiError(404, QStringLiteral("ROOM_NOT_FOUND"), QStringLiteral("No such room."));
            // Slots store the room's id, so deleting a room in use would leave lectures that point
            // to nothing.
            if (rowExists(db, QStringLiteral("SELECT 1 FROM edu_slots WHERE room_id = ?"), {id}))
                refuseWith("ROOM_IN_USE", QStringLiteral("Lectures use this room."));
            db.run("DELETE FROM edu_rooms WHERE id = ?", {id});
            return HttpReply::empty();
        }));

    // The fixed name comes before the slot's own route, which would take it for an id.
    add("GET", "timetable/export/", managed([&server](const SandboxRequest& request, const QString& facility, const PathParams&) {
            QVariantList binds;
            const QString where = termWhere(request, binds);
            // Upper-cased, so "evening" works as well. Unlike the term, it is applied when the
            // sheet is filled and not in the query; a value that no lecture has gives a sheet with
            // captions only.
            const QString study = request.queryValue(QStringLiteral("study_type")).value_or(QStringLiteral("MORNING")).toUpper();
            return HttpReply::bytes(timetableWorkbook(slotsJson(server, facility, where, binds), study), kXlsxContentType);
        }));
    add("GET", "timetable/", managed([&server](const SandboxRequest& request, const QString& facility, const PathParams&) {
            // termWhere fills this list with the term, if one is asked for; left empty, the
            // facility is the query's one bind.
            QVariantList binds;
            const QString where = termWhere(request, binds);
            return HttpReply::envelope(Json{{"slots", slotsJson(server, facility, where, binds)}});
        }));
    add("POST", "timetable/", managed([&server, &db](const SandboxRequest& request, const QString& facility, const PathParams&) {
            const Json body = request.jsonObjectBody();
            const QString sectionId = bodyRequiredText(body, "section_id");
            // The section ties a slot to its facility, so it is checked before anything else is
            // read from the body.
            requireOwnRecord(db, "edu_sections", facility, sectionId);
            const qint64 day = bodyRequiredInteger(body, "day_of_week");
            const qint64 period = bodyRequiredInteger(body, "period_number");
            // Days run from 0, Sunday, to 6, Saturday, and periods from 1 to 6, both ends
            // included.
            if (day < 0 || day > 6 || period < 1 || period > 6)
                throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("No such day or period."));
            const QString study = bodyStudyType(body);
            // PRACTICAL is recognized in any letter case; everything else, a missing value
            // included, becomes THEORY.
            const QString lecture =
                bodyText(body, "lecture_type").toUpper() == u"PRACTICAL" ? QStringLiteral("PRACTICAL") : QStringLiteral("THEORY");
            const auto hours = body.find("weekly_hours");
            // The order matters: the value is looked at only once it is known to exist and to be a
            // number. Zero passes, a negative value doesn't.
            if (hours == body.end() || !hours->is_number() || !std::isfinite(hours->get<double>()) || hours->get<double>() < 0)
                throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("weekly_hours is required."));
            const QString roomId = bodyText(body, "room_id");
            // A lecture may go without a room, but a room that is named must belong to the
            // facility.
            if (!roomId.isEmpty()) requireOwnRecord(db, "edu_rooms", facility, roomId);
            QString instructor = bodyText(body, "instructor_person_uuid");
            // An instructor given for this slot must hold the instructor right here. Left empty,
            // the section's instructor takes the lecture.
            if (!instructor.isEmpty() && !isInstructorOf(server, facility, instructor)) throw ApiError::notFound();
            QSqlQuery sectionTeacher = db.run("SELECT instructor_user_id FROM edu_sections WHERE id = ?", {sectionId});
            sectionTeacher.next();
            // The clock times follow from study type and period and are not taken from the body.
            // They are stored with the slot, which is what the clash check compares.
            const QString starts = periodStart(study, period);
            const QString ends = periodEnd(study, period);
            // The check needs the person who will really teach, so the section's instructor is
            // used when the slot names none.
            refuseClashes(db, facility, sectionId, day, starts, ends, roomId,
                          instructor.isEmpty() ? sectionTeacher.value(0).toString() : instructor);
            const QString id = newRecordId();
            // Nothing is written until all checks above have passed. An absent room is stored as
            // null, not as empty text, which slotsJson then sends as null.
            db.run(
                "INSERT INTO edu_slots (id, section_id, day_of_week, period_number, starts_at, ends_at, lecture_type, room_id) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {id, sectionId, day, period, starts, ends, lecture, roomId.isEmpty() ? QVariant() : QVariant(roomId)});
            // The instructor stays null unless one was given for this slot, so a later change of
            // the section's instructor shows in this lecture too.
            db.run("INSERT INTO edu_slot_details (slot_id, study_type, weekly_hours, instructor_user_id) VALUES (?, ?, ?, ?)",
                   {id, study, hours->get<double>(), instructor.isEmpty() ? QVariant() : QVariant(instructor)});
            // Reads the slot back through the list query, so the reply has the shape of a
            // timetable entry; the id just inserted leaves one element.
            const Json created = slotsJson(server, facility, QStringLiteral("AND l.id = ?"), {id});
            return HttpReply::envelope(created.at(0), 201);
        }));
    add("DELETE", "timetable/{slot_id}/", managed([&db](const SandboxRequest&, const QString& facility, const PathParams& p) {
            const QString id = p.value(QStringLiteral("slot_id"));
            // A slot carries no facility of its own, so ownership is checked through its section.
            // The deletes below go by slot id alone and depend on this check.
            if (!rowExists(db,
                           QStringLiteral("SELECT 1 FROM edu_slots l JOIN edu_sections c ON c.id = l.section_id "
                                          "WHERE c.facility = ? AND l.id = ?"),
                           {facility, id}))
                throw ApiError(404, QStringLiteral("SLOT_NOT_FOUND"), QStringLiteral("No such lecture."));
            // The details row belongs to this one slot, so it is removed together with it.
            db.run("DELETE FROM edu_slot_details WHERE slot_id = ?", {id});
            db.run("DELETE FROM edu_slots WHERE id = ?", {id});
            return HttpReply::empty();
        }));
}

}  // namespace nuvra::sandbox::education
