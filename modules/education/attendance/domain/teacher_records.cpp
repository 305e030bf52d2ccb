/*
 * Reads the teacher endpoints' JSON into records, and writes queued manual marks back out. Most of
 * the work is in constexpr field tables that tie a JSON key to a struct member and a rule for
 * reading it; each fromJson runs one or more tables and adds the checks a table cannot express. A
 * key that is absent generally leaves the member at the value it already holds, so the struct's
 * initialisers, or values assigned just before a table runs, act as the defaults. That makes the
 * order of steps in the fromJson bodies matter. Failures surface as FormatError and no half-read
 * record is returned.
 */
#include "modules/education/attendance/domain/teacher_records.h"

#include "modules/education/attendance/domain/record_fields.h"
#include "platform/common/json_record_fields.h"

namespace nuvra::attendance {

using namespace recordfields;

namespace {

// The fallback for a roster session that names no allowed methods. A new check-in method has to be
// added here too, or such sessions will not offer it.
const QStringList kAllMethods{"qr", "code", "wifi_local", "ble", "nfc"};

// Members that screens never read still have to be of their kind.
void checkTexts(const Json& json, std::initializer_list<const char*> keys) {
    // The text is thrown away; the call is made for the exception it raises on a value of another
    // kind.
    for (const char* key : keys) strictText(json, key);
}

void checkIntegers(const Json& json, std::initializer_list<const char*> keys) {
    // As with the texts, only the throw matters: an "absent" of "3" fails the roster even though
    // the number is stored nowhere.
    for (const char* key : keys) optionalInteger(json, key);
}

// An object member; absent or null gives an empty object.
Json objectOrEmpty(const Json& json, const char* key) {
    // Returning by value lets the empty object stand in for a missing one, so callers can run
    // their tables without a null check and end up with the defaults. A value that is present but
    // no object, such as "session": "open", still throws.
    const Json* value = member(json, key);
    if (value == nullptr) return Json::object();
    requireObject(*value, key);
    return *value;
}

// Local time without a zone; QDateTime holds milliseconds only, so no
// microseconds are ever written.
QString localIsoWithFraction(const QDateTime& time) {
    // The conversion comes first because the text carries no offset: 10:00 UTC on a device three
    // hours ahead is written as 13:00:00.000. Reading it back gives the same instant only while
    // the device's zone stays the same.
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

using Slot = SectionScheduleSlotOption;
// The text rule is the lenient one: an id sent as the number 7 is kept as "7". A slot holding
// nothing but an id still reads, with period 1 and lecture type THEORY from the struct.
constexpr auto kSlotFields = jsonFields(
    jsonField("id", &Slot::id, fieldrule::text), jsonField("day_of_week", &Slot::dayOfWeek, fieldrule::integer),
    jsonField("period_number", &Slot::periodNumber, fieldrule::integer), jsonField("starts_at", &Slot::startsAt, fieldrule::text),
    jsonField("ends_at", &Slot::endsAt, fieldrule::text), jsonField("lecture_type", &Slot::lectureType, fieldrule::text),
    jsonField("room_code", &Slot::roomCode, fieldrule::text), jsonField("is_today", &Slot::isToday, fieldrule::flag),
    jsonField("today_windows_count", &Slot::todayWindowsCount, fieldrule::integer));

// After the student id, which must be there.
using RosterStudent = LiveRosterStudent;
// The strictText rule refuses other kinds where the text rule would convert them, so a status of 1
// fails the student and with it the whole roster.
constexpr auto kRosterStudentFields =
    jsonFields(jsonField("student_number", &RosterStudent::studentNumber, fieldrule::strictText),
               jsonField("full_name", &RosterStudent::fullName, fieldrule::strictText),
               jsonField("status", &RosterStudent::status, fieldrule::strictText),
               jsonField("methods", &RosterStudent::methods, fieldrule::texts),
               jsonField("confidence", &RosterStudent::confidence, fieldrule::integer),
               jsonField("absence_pct", &RosterStudent::absencePct, fieldrule::real),
               jsonField("warning_level", &RosterStudent::warningLevel, fieldrule::strictText),
               jsonField("recorded_at", &RosterStudent::recordedAt, fieldrule::dateTime),
               jsonField("attended_in_prior_window", &RosterStudent::attendedInPriorWindow, fieldrule::flag),
               jsonField("checked_in_current_window", &RosterStudent::checkedInCurrentWindow, fieldrule::flag),
               jsonField("window_checkins", &RosterStudent::windowCheckins, fieldrule::integer),
               jsonField("queued_offline", &RosterStudent::queuedOffline, fieldrule::flag));

// Kept apart from the larger table so that the two required members are read, and reported, before
// anything else in the section.
constexpr auto kTeacherSectionHeadFields =
    jsonFields(jsonField("section_id", &TeacherSection::sectionId, fieldrule::requiredText),
               jsonField("label", &TeacherSection::label, fieldrule::requiredText));
// After the codes, which are only checked.
constexpr auto kTeacherSectionFields =
    jsonFields(jsonField("course_name", &TeacherSection::courseName, fieldrule::strictText),
               jsonField("department_name", &TeacherSection::departmentName, fieldrule::strictText),
               jsonField("term", &TeacherSection::term, fieldrule::strictText),
               jsonField("term_name", &TeacherSection::termName, fieldrule::strictText),
               jsonField("stage", &TeacherSection::stage, fieldrule::optionalInteger),
               jsonField("study_type", &TeacherSection::studyType, fieldrule::strictText),
               jsonField("enrolled_count", &TeacherSection::enrolledCount, fieldrule::integer),
               jsonField("sessions_count", &TeacherSection::sessionsCount, fieldrule::integer),
               jsonField("theory_lectures_count", &TeacherSection::theoryLecturesCount, fieldrule::integer),
               jsonField("practical_lectures_count", &TeacherSection::practicalLecturesCount, fieldrule::integer),
               jsonField("makeup_lectures_count", &TeacherSection::makeupLecturesCount, fieldrule::integer),
               jsonField("today_makeup_windows_count", &TeacherSection::todayMakeupWindowsCount, fieldrule::integer),
               jsonField("schedule_slots", &TeacherSection::scheduleSlots, fieldrule::records<SectionScheduleSlotOption>),
               jsonField("available_rooms", &TeacherSection::availableRooms, fieldrule::records<FacilityRoomModel>),
               jsonField("warning_count", &TeacherSection::warningCount, fieldrule::integer),
               jsonField("critical_count", &TeacherSection::criticalCount, fieldrule::integer),
               jsonField("max_session_minutes", &TeacherSection::maxSessionMinutes, fieldrule::integer),
               jsonField("absence_warning_pct", &TeacherSection::absenceWarningPct, fieldrule::integer),
               jsonField("absence_critical_pct", &TeacherSection::absenceCriticalPct, fieldrule::integer));

// A session that names no allowed methods allows them all.
QStringList allowedOrAllMethods(const Json& json, std::string_view key, const QStringList&) {
    // An empty list that was sent stays empty; only an absent or null member opens all methods.
    // The unnamed last parameter is the member's current value, ignored because the fallback is
    // fixed here. Passing key.data() on needs a null-terminated key, which holds for the string
    // literals in the tables.
    return member(json, key.data()) != nullptr ? texts(json, key.data()) : kAllMethods;
}

// Read from the "session" object, then the "summary" object (where the
// enrolled count falls back to the students listed), then the roster itself
// (where the windows count falls back to the session's window number).
using Roster = LiveSessionRoster;
// The window number read here is also the starting value for the lecture windows count, so this
// table has to run before the thresholds table.
constexpr auto kRosterSessionFields = jsonFields(
    jsonField("status", &Roster::status, fieldrule::strictText), jsonField("section_id", &Roster::sectionId, fieldrule::text),
    jsonField("ends_at", &Roster::endsAt, fieldrule::dateTime), jsonField("methods", &Roster::methods, fieldrule::texts),
    jsonField("allowed_methods", &Roster::allowedMethods, allowedOrAllMethods),
    jsonField("is_makeup", &Roster::isMakeup, fieldrule::flag), jsonField("lecture_type", &Roster::lectureType, fieldrule::text),
    jsonField("room_code", &Roster::roomCode, fieldrule::text),
    jsonField("slot_time_range", &Roster::slotTimeRange, fieldrule::text),
    jsonField("window_number", &Roster::windowNumber, fieldrule::integer));
// The enrolled row keeps whatever the roster already holds when the key is absent, which is how
// the count of listed students gets through.
constexpr auto kRosterSummaryFields = jsonFields(
    jsonField("enrolled", &Roster::enrolled, fieldrule::integer), jsonField("present", &Roster::present, fieldrule::integer),
    jsonField("excused", &Roster::excused, fieldrule::integer), jsonField("pending", &Roster::pending, fieldrule::integer),
    jsonField("rejected", &Roster::rejected, fieldrule::integer));
// These keys sit at the top level of the answer, not inside "session" or "summary".
constexpr auto kRosterThresholdFields =
    jsonFields(jsonField("absence_warning_pct", &Roster::absenceWarningPct, fieldrule::integer),
               jsonField("absence_critical_pct", &Roster::absenceCriticalPct, fieldrule::integer),
               jsonField("lecture_windows_count", &Roster::lectureWindowsCount, fieldrule::integer));

// A mark queued without a time is taken as queued now.
QDateTime queuedAtOrNow(const Json& json, std::string_view key, const QDateTime&) {
    // A text that is no date-time, such as "yesterday", also ends up as the current time. The mark
    // therefore still loads, with a time that is only approximate.
    return dateTime(json, key.data()).value_or(QDateTime::currentDateTime());
}

using Mark = PendingManualMark;
// One table serves both directions, so a key cannot differ between reading and writing. The order
// of the rows is the order of the members in the written JSON; moving a row changes the stored
// form.
constexpr auto kMarkFields = jsonFields(
    jsonField("session_id", &Mark::sessionId, fieldrule::text), jsonField("student_id", &Mark::studentId, fieldrule::text),
    jsonField("student_number", &Mark::studentNumber, fieldrule::text), jsonField("full_name", &Mark::fullName, fieldrule::text),
    jsonField("status", &Mark::status, fieldrule::text), jsonField("justification", &Mark::justification, fieldrule::text),
    jsonField("queued_at", &Mark::queuedAt, queuedAtOrNow), jsonField("section_label", &Mark::sectionLabel, fieldrule::text));

// Every member of a queued mark goes out as a text.
struct MarkWriter {
    // The overload is picked by the type of the struct member. Adding a number or a flag to the
    // mark's table would need another overload here.
    void operator()(Json& out, const std::string& key, const QString& value) const { out[key] = toStdString(value); }
    void operator()(Json& out, const std::string& key, const QDateTime& value) const {
        out[key] = toStdString(localIsoWithFraction(value));
    }
};

using SessionEntry = StudentSessionEntry;
// Only the session id is required. An entry without a status counts as ABSENT, and one without a
// session status as CLOSED.
constexpr auto kSessionEntryFields = jsonFields(jsonField("session_id", &SessionEntry::sessionId, fieldrule::requiredText),
                                                jsonField("starts_at", &SessionEntry::startsAt, fieldrule::strictText),
                                                jsonField("status", &SessionEntry::status, fieldrule::strictText),
                                                jsonField("methods", &SessionEntry::methods, fieldrule::texts),
                                                jsonField("session_status", &SessionEntry::sessionStatus, fieldrule::strictText));

using StudentHistory = CourseStudentHistory;
// The entries are read through StudentSessionEntry::fromJson, so one bad entry fails the student
// and the course history around it.
constexpr auto kStudentHistoryFields =
    jsonFields(jsonField("student_id", &StudentHistory::studentId, fieldrule::requiredText),
               jsonField("student_number", &StudentHistory::studentNumber, fieldrule::strictText),
               jsonField("full_name", &StudentHistory::fullName, fieldrule::strictText),
               jsonField("total_sessions", &StudentHistory::totalSessions, fieldrule::integer),
               jsonField("present_count", &StudentHistory::presentCount, fieldrule::integer),
               jsonField("excused_count", &StudentHistory::excusedCount, fieldrule::integer),
               jsonField("absent_count", &StudentHistory::absentCount, fieldrule::integer),
               jsonField("attendance_pct", &StudentHistory::attendancePct, fieldrule::real),
               jsonField("absence_pct", &StudentHistory::absencePct, fieldrule::real),
               jsonField("warning_level", &StudentHistory::warningLevel, fieldrule::strictText),
               jsonField("entries", &StudentHistory::entries, fieldrule::records<StudentSessionEntry>));

// Read from the "section" object, after its checked members.
constexpr auto kCourseHistorySectionFields =
    jsonFields(jsonField("course_code", &CourseHistory::courseCode, fieldrule::strictText),
               jsonField("course_name", &CourseHistory::courseName, fieldrule::strictText),
               jsonField("absence_warning_pct", &CourseHistory::absenceWarningPct, fieldrule::integer),
               jsonField("absence_critical_pct", &CourseHistory::absenceCriticalPct, fieldrule::integer),
               jsonField("theory_lectures_count", &CourseHistory::theoryLecturesCount, fieldrule::integer),
               jsonField("practical_lectures_count", &CourseHistory::practicalLecturesCount, fieldrule::integer),
               jsonField("makeup_lectures_count", &CourseHistory::makeupLecturesCount, fieldrule::integer));

// The unread thresholds are checked after these.
using TeacherAlert = TeacherAlertItem;
// Nothing is required here and the texts are lenient: a student number sent as 20231 is kept as
// "20231", and an alert without a level stays at WARNING.
constexpr auto kTeacherAlertFields =
    jsonFields(jsonField("student_id", &TeacherAlert::studentId, fieldrule::text),
               jsonField("student_number", &TeacherAlert::studentNumber, fieldrule::text),
               jsonField("full_name", &TeacherAlert::fullName, fieldrule::text),
               jsonField("section_id", &TeacherAlert::sectionId, fieldrule::text),
               jsonField("section_label", &TeacherAlert::sectionLabel, fieldrule::text),
               jsonField("course_code", &TeacherAlert::courseCode, fieldrule::text),
               jsonField("course_name", &TeacherAlert::courseName, fieldrule::text),
               jsonField("section_code", &TeacherAlert::sectionCode, fieldrule::text),
               jsonField("attended_sessions", &TeacherAlert::attendedSessions, fieldrule::integer),
               jsonField("absent_sessions", &TeacherAlert::absentSessions, fieldrule::integer),
               jsonField("total_sessions", &TeacherAlert::totalSessions, fieldrule::integer),
               jsonField("absence_pct", &TeacherAlert::absencePct, fieldrule::real),
               jsonField("warning_level", &TeacherAlert::warningLevel, fieldrule::text));

}  // namespace

SectionScheduleSlotOption SectionScheduleSlotOption::fromJson(const Json& json) {
    return readJsonRecord<SectionScheduleSlotOption>(json, kSlotFields);
}

TeacherSection TeacherSection::fromJson(const Json& json) {
    // Checked before any table runs, so that a list or a text in place of the section is reported
    // under its own name.
    requireObject(json, "a section");
    TeacherSection s = readJsonRecord<TeacherSection>(json, kTeacherSectionHeadFields);
    // The three codes are not stored, yet a code of false must still fail the section. Absent
    // codes pass.
    checkTexts(json, {"course_code", "section_code", "group_code"});
    readJsonFields(json, s, kTeacherSectionFields);
    // Unlike the roster, a section has no fallback to all methods: absent or null is an error
    // here. The check is explicit because reading the list alone would not tell a missing member
    // from an empty one.
    if (member(json, "allowed_methods") == nullptr) throw FormatError("\"allowed_methods\" is missing");
    s.allowedMethods = texts(json, "allowed_methods");
    // Null and absent both mean that no session is open, and both optionals stay empty.
    if (const Json* open = member(json, "open_session")) {
        requireObject(*open, "\"open_session\"");
        const Json* methods = member(*open, "methods");
        // The list is demanded but its contents are not read, so an empty one is enough: {"id":
        // "x1"} alone throws, while the same object with "methods": [] passes.
        if (methods == nullptr || !methods->is_array()) throw FormatError("the open session has no \"methods\" list");
        // Both are optional even inside an open session, so one can be set without the other. Test
        // each before use.
        s.openSessionId = optionalText(*open, "id");
        s.openSessionEndsAt = dateTime(*open, "ends_at");
    }
    return s;
}

// Builds the student as shown after a manual mark made offline. The original stays unchanged, and
// members not assigned here, such as the name and absence percentage, come over with the copy.
LiveRosterStudent LiveRosterStudent::copyWith(const QString& newStatus, const QStringList& newMethods) const {
    LiveRosterStudent copy = *this;
    copy.status = newStatus;
    copy.methods = newMethods;
    // Set without condition, so this is not a general copy: a student whose mark has reached the
    // server must not be built this way.
    copy.queuedOffline = true;
    return copy;
}

LiveRosterStudent LiveRosterStudent::fromJson(const Json& json) {
    LiveRosterStudent s;
    // Read apart from the table and first, since a student without an id cannot be matched to a
    // mark.
    s.studentId = requiredText(json, "student_id");
    readJsonFields(json, s, kRosterStudentFields);
    return s;
}

// Fills one flat record from three levels of the answer. Two counts take their defaults from data
// read earlier, so the steps below cannot be reordered freely. An empty object is valid and gives
// an open roster without students and with all methods allowed.
LiveSessionRoster LiveSessionRoster::fromJson(const Json& json, bool fromCache) {
    requireObject(json, "the roster");
    LiveSessionRoster r;
    r.fromCache = fromCache;
    const Json session = objectOrEmpty(json, "session");
    const Json summary = objectOrEmpty(json, "summary");
    // Read before the tables because the enrolled default is the length of this list.
    r.students = objects<LiveRosterStudent>(json, "students", LiveRosterStudent::fromJson);
    readJsonFields(session, r, kRosterSessionFields);
    // Has to stand between reading the students and the summary table. Two students and no
    // "enrolled" give 2; with "enrolled": 30 the table overwrites the 2.
    r.enrolled = r.students.size();
    readJsonFields(summary, r, kRosterSummaryFields);
    // The summary's absent count has no member in the roster, but a wrong kind still fails it.
    checkIntegers(summary, {"absent"});
    // Must follow the session table and precede the thresholds table. With window number 3 and no
    // "lecture_windows_count" the result is 3; a count that is sent replaces it.
    r.lectureWindowsCount = r.windowNumber;
    readJsonFields(json, r, kRosterThresholdFields);
    return r;
}

PendingManualMark PendingManualMark::fromJson(const Json& json) {
    requireObject(json, "a queued mark");
    // No member is required, so an entry left in the queue with gaps still loads with the struct's
    // defaults and the current time.
    return readJsonRecord<PendingManualMark>(json, kMarkFields);
}

// Uses the table that fromJson reads with, which is what makes a written mark come back equal.
Json PendingManualMark::toJson() const { return writeJsonRecord(*this, kMarkFields, MarkWriter{}); }

// Keeps the id and the start only; the session's status and its counts are checked and dropped.
CourseSessionSummary CourseSessionSummary::fromJson(const Json& json) {
    CourseSessionSummary s;
    s.id = requiredText(json, "id");
    s.startsAt = strictText(json, "starts_at");
    checkTexts(json, {"status"});
    checkIntegers(json, {"present_count", "excused_count", "absent_count", "windows_count"});
    return s;
}

StudentSessionEntry StudentSessionEntry::fromJson(const Json& json) {
    StudentSessionEntry e = readJsonRecord<StudentSessionEntry>(json, kSessionEntryFields);
    // The window counts are not part of the entry but must be whole-number members if they are
    // sent.
    checkIntegers(json, {"windows_count", "present_windows"});
    return e;
}

CourseStudentHistory CourseStudentHistory::fromJson(const Json& json) {
    return readJsonRecord<CourseStudentHistory>(json, kStudentHistoryFields);
}

// Only "section" is required at the top level; the session and student lists may be absent and are
// then empty. Both lists keep the order in which they were sent.
CourseHistory CourseHistory::fromJson(const Json& json) {
    requireObject(json, "the course history");
    const Json* section = member(json, "section");
    if (section == nullptr) throw FormatError("the course history has no \"section\"");
    requireObject(*section, "\"section\"");
    CourseHistory c;
    // The result is dropped on purpose: the section's id must be there, although CourseHistory
    // does not store it.
    requiredText(*section, "id");
    checkTexts(*section, {"label", "department_name", "term"});
    // The course's own members lie inside "section", while the two lists below are read from the
    // outer object.
    readJsonFields(*section, c, kCourseHistorySectionFields);
    c.sessions = objects<CourseSessionSummary>(json, "sessions", CourseSessionSummary::fromJson);
    c.students = objects<CourseStudentHistory>(json, "students", CourseStudentHistory::fromJson);
    return c;
}

TeacherAlertItem TeacherAlertItem::fromJson(const Json& json) {
    requireObject(json, "an alert");
    TeacherAlertItem alert = readJsonRecord<TeacherAlertItem>(json, kTeacherAlertFields);
    // The thresholds behind the alert are not kept, so a caller has only the absence percentage
    // and the level to show.
    checkIntegers(json, {"warning_pct", "critical_pct"});
    return alert;
}

}  // namespace nuvra::attendance
