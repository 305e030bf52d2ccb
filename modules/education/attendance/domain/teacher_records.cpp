#include "modules/education/attendance/domain/teacher_records.h"

#include "modules/education/attendance/domain/record_fields.h"
#include "platform/common/json_record_fields.h"

namespace nuvra::attendance {

using namespace recordfields;

namespace {

const QStringList kAllMethods{"qr", "code", "wifi_local", "ble", "nfc"};

// Members that screens never read still have to be of their kind.
void checkTexts(const Json& json, std::initializer_list<const char*> keys) {
    for (const char* key : keys) strictText(json, key);
}

void checkIntegers(const Json& json, std::initializer_list<const char*> keys) {
    for (const char* key : keys) optionalInteger(json, key);
}

// An object member; absent or null gives an empty object.
Json objectOrEmpty(const Json& json, const char* key) {
    const Json* value = member(json, key);
    if (value == nullptr) return Json::object();
    requireObject(*value, key);
    return *value;
}

// Local time without a zone; QDateTime holds milliseconds only, so no
// microseconds are ever written.
QString localIsoWithFraction(const QDateTime& time) {
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

using Slot = SectionScheduleSlotOption;
constexpr auto kSlotFields = jsonFields(
    jsonField("id", &Slot::id, fieldrule::text), jsonField("day_of_week", &Slot::dayOfWeek, fieldrule::integer),
    jsonField("period_number", &Slot::periodNumber, fieldrule::integer), jsonField("starts_at", &Slot::startsAt, fieldrule::text),
    jsonField("ends_at", &Slot::endsAt, fieldrule::text), jsonField("lecture_type", &Slot::lectureType, fieldrule::text),
    jsonField("room_code", &Slot::roomCode, fieldrule::text), jsonField("is_today", &Slot::isToday, fieldrule::flag),
    jsonField("today_windows_count", &Slot::todayWindowsCount, fieldrule::integer));

// After the student id, which must be there.
using RosterStudent = LiveRosterStudent;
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

}  // namespace

SectionScheduleSlotOption SectionScheduleSlotOption::fromJson(const Json& json) {
    return readJsonRecord<SectionScheduleSlotOption>(json, kSlotFields);
}

TeacherSection TeacherSection::fromJson(const Json& json) {
    requireObject(json, "a section");
    TeacherSection s;
    s.sectionId = requiredText(json, "section_id");
    s.label = requiredText(json, "label");
    checkTexts(json, {"course_code", "section_code", "group_code"});
    s.courseName = strictText(json, "course_name");
    s.departmentName = strictText(json, "department_name");
    s.term = strictText(json, "term");
    s.termName = strictText(json, "term_name");
    s.stage = optionalInteger(json, "stage");
    s.studyType = strictText(json, "study_type", QStringLiteral("MORNING"));
    s.enrolledCount = integer(json, "enrolled_count", 0);
    s.sessionsCount = integer(json, "sessions_count", 0);
    s.theoryLecturesCount = integer(json, "theory_lectures_count", 0);
    s.practicalLecturesCount = integer(json, "practical_lectures_count", 0);
    s.makeupLecturesCount = integer(json, "makeup_lectures_count", 0);
    s.todayMakeupWindowsCount = integer(json, "today_makeup_windows_count", 0);
    s.scheduleSlots = objects<SectionScheduleSlotOption>(json, "schedule_slots", SectionScheduleSlotOption::fromJson);
    s.availableRooms = objects<FacilityRoomModel>(json, "available_rooms", FacilityRoomModel::fromJson);
    s.warningCount = integer(json, "warning_count", 0);
    s.criticalCount = integer(json, "critical_count", 0);
    s.maxSessionMinutes = integer(json, "max_session_minutes", 90);
    s.absenceWarningPct = integer(json, "absence_warning_pct", 10);
    s.absenceCriticalPct = integer(json, "absence_critical_pct", 15);
    if (member(json, "allowed_methods") == nullptr) throw FormatError("\"allowed_methods\" is missing");
    s.allowedMethods = texts(json, "allowed_methods");
    if (const Json* open = member(json, "open_session")) {
        requireObject(*open, "\"open_session\"");
        const Json* methods = member(*open, "methods");
        if (methods == nullptr || !methods->is_array()) throw FormatError("the open session has no \"methods\" list");
        s.openSessionId = optionalText(*open, "id");
        s.openSessionEndsAt = dateTime(*open, "ends_at");
    }
    return s;
}

LiveRosterStudent LiveRosterStudent::copyWith(const QString& newStatus, const QStringList& newMethods) const {
    LiveRosterStudent copy = *this;
    copy.status = newStatus;
    copy.methods = newMethods;
    copy.queuedOffline = true;
    return copy;
}

LiveRosterStudent LiveRosterStudent::fromJson(const Json& json) {
    LiveRosterStudent s;
    s.studentId = requiredText(json, "student_id");
    readJsonFields(json, s, kRosterStudentFields);
    return s;
}

LiveSessionRoster LiveSessionRoster::fromJson(const Json& json, bool fromCache) {
    requireObject(json, "the roster");
    LiveSessionRoster r;
    r.fromCache = fromCache;
    const Json session = objectOrEmpty(json, "session");
    const Json summary = objectOrEmpty(json, "summary");
    r.students = objects<LiveRosterStudent>(json, "students", LiveRosterStudent::fromJson);
    r.status = strictText(session, "status", QStringLiteral("OPEN"));
    r.sectionId = text(session, "section_id");
    r.endsAt = dateTime(session, "ends_at");
    r.methods = texts(session, "methods");
    r.allowedMethods = member(session, "allowed_methods") != nullptr ? texts(session, "allowed_methods") : kAllMethods;
    r.isMakeup = flag(session, "is_makeup");
    r.lectureType = text(session, "lecture_type");
    r.roomCode = text(session, "room_code");
    r.slotTimeRange = text(session, "slot_time_range");
    r.windowNumber = integer(session, "window_number", 1);
    r.enrolled = integer(summary, "enrolled", r.students.size());
    r.present = integer(summary, "present", 0);
    r.excused = integer(summary, "excused", 0);
    r.pending = integer(summary, "pending", 0);
    r.rejected = integer(summary, "rejected", 0);
    checkIntegers(summary, {"absent"});
    r.absenceWarningPct = integer(json, "absence_warning_pct", 10);
    r.absenceCriticalPct = integer(json, "absence_critical_pct", 15);
    r.lectureWindowsCount = integer(json, "lecture_windows_count", r.windowNumber);
    return r;
}

PendingManualMark PendingManualMark::fromJson(const Json& json) {
    requireObject(json, "a queued mark");
    PendingManualMark m;
    m.sessionId = text(json, "session_id");
    m.studentId = text(json, "student_id");
    m.studentNumber = text(json, "student_number");
    m.fullName = text(json, "full_name");
    m.status = text(json, "status", QStringLiteral("PRESENT"));
    m.justification = text(json, "justification", QStringLiteral("Direct instructor roll-call"));
    m.queuedAt = dateTime(json, "queued_at").value_or(QDateTime::currentDateTime());
    m.sectionLabel = text(json, "section_label");
    return m;
}

Json PendingManualMark::toJson() const {
    return Json{{"session_id", toStdString(sessionId)},
                {"student_id", toStdString(studentId)},
                {"student_number", toStdString(studentNumber)},
                {"full_name", toStdString(fullName)},
                {"status", toStdString(status)},
                {"justification", toStdString(justification)},
                {"queued_at", toStdString(localIsoWithFraction(queuedAt))},
                {"section_label", toStdString(sectionLabel)}};
}

CourseSessionSummary CourseSessionSummary::fromJson(const Json& json) {
    CourseSessionSummary s;
    s.id = requiredText(json, "id");
    s.startsAt = strictText(json, "starts_at");
    checkTexts(json, {"status"});
    checkIntegers(json, {"present_count", "excused_count", "absent_count", "windows_count"});
    return s;
}

StudentSessionEntry StudentSessionEntry::fromJson(const Json& json) {
    StudentSessionEntry e;
    e.sessionId = requiredText(json, "session_id");
    e.startsAt = strictText(json, "starts_at");
    e.status = strictText(json, "status", QStringLiteral("ABSENT"));
    e.methods = texts(json, "methods");
    e.sessionStatus = strictText(json, "session_status", QStringLiteral("CLOSED"));
    checkIntegers(json, {"windows_count", "present_windows"});
    return e;
}

CourseStudentHistory CourseStudentHistory::fromJson(const Json& json) {
    CourseStudentHistory h;
    h.studentId = requiredText(json, "student_id");
    h.studentNumber = strictText(json, "student_number");
    h.fullName = strictText(json, "full_name");
    h.totalSessions = integer(json, "total_sessions", 0);
    h.presentCount = integer(json, "present_count", 0);
    h.excusedCount = integer(json, "excused_count", 0);
    h.absentCount = integer(json, "absent_count", 0);
    h.attendancePct = real(json, "attendance_pct", 100);
    h.absencePct = real(json, "absence_pct", 0);
    h.warningLevel = strictText(json, "warning_level", QStringLiteral("NONE"));
    h.entries = objects<StudentSessionEntry>(json, "entries", StudentSessionEntry::fromJson);
    return h;
}

CourseHistory CourseHistory::fromJson(const Json& json) {
    requireObject(json, "the course history");
    const Json* section = member(json, "section");
    if (section == nullptr) throw FormatError("the course history has no \"section\"");
    requireObject(*section, "\"section\"");
    CourseHistory c;
    requiredText(*section, "id");
    checkTexts(*section, {"label", "department_name", "term"});
    c.courseCode = strictText(*section, "course_code");
    c.courseName = strictText(*section, "course_name");
    c.absenceWarningPct = integer(*section, "absence_warning_pct", 10);
    c.absenceCriticalPct = integer(*section, "absence_critical_pct", 15);
    c.theoryLecturesCount = integer(*section, "theory_lectures_count", 0);
    c.practicalLecturesCount = integer(*section, "practical_lectures_count", 0);
    c.makeupLecturesCount = integer(*section, "makeup_lectures_count", 0);
    c.sessions = objects<CourseSessionSummary>(json, "sessions", CourseSessionSummary::fromJson);
    c.students = objects<CourseStudentHistory>(json, "students", CourseStudentHistory::fromJson);
    return c;
}

TeacherAlertItem TeacherAlertItem::fromJson(const Json& json) {
    requireObject(json, "an alert");
    TeacherAlertItem a;
    a.studentId = text(json, "student_id");
    a.studentNumber = text(json, "student_number");
    a.fullName = text(json, "full_name");
    a.sectionId = text(json, "section_id");
    a.sectionLabel = text(json, "section_label");
    a.courseCode = text(json, "course_code");
    a.courseName = text(json, "course_name");
    a.sectionCode = text(json, "section_code");
    a.attendedSessions = integer(json, "attended_sessions", 0);
    a.absentSessions = integer(json, "absent_sessions", 0);
    a.totalSessions = integer(json, "total_sessions", 0);
    a.absencePct = real(json, "absence_pct", 0);
    checkIntegers(json, {"warning_pct", "critical_pct"});
    a.warningLevel = text(json, "warning_level", QStringLiteral("WARNING"));
    return a;
}

}  // namespace nuvra::attendance
