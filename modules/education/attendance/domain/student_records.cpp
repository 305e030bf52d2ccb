#include "modules/education/attendance/domain/student_records.h"

#include "modules/education/attendance/domain/record_fields.h"
#include "platform/attendance_crypto/attendance_errors.h"

namespace nuvra::attendance {

using namespace recordfields;

namespace {

// An object member, or nothing when it is anything else.
const Json* optionalObject(const Json& json, const char* key) {
    const Json* value = member(json, key);
    return value != nullptr && value->is_object() ? value : nullptr;
}

// True unless the member is the literal false.
bool allowFlag(const Json& json, const char* key) {
    const Json* value = member(json, key);
    return !(value != nullptr && value->is_boolean() && !value->get<bool>());
}

std::optional<ClaimRequestItem> optionalRequest(const Json& json) {
    const Json* request = optionalObject(json, "request");
    if (request == nullptr) return std::nullopt;
    return ClaimRequestItem::fromJson(*request);
}

}  // namespace

StudentProfileInfo StudentProfileInfo::fromJson(const Json& json) {
    requireObject(json, "the profile");
    StudentProfileInfo p;
    p.studentId = text(json, "student_id");
    p.studentNumber = text(json, "student_number");
    p.fullName = text(json, "full_name");
    p.username = text(json, "username");
    p.email = text(json, "email");
    p.organizationName = text(json, "organization_name");
    p.facilityName = text(json, "facility_name");
    p.stage = optionalInteger(json, "stage");
    p.studyType = text(json, "study_type", QStringLiteral("MORNING"));
    p.groupCode = text(json, "group_code");
    p.activeTermName = text(json, "active_term_name");
    return p;
}

StudentEnrolledCourse StudentEnrolledCourse::fromJson(const Json& json) {
    requireObject(json, "a course");
    StudentEnrolledCourse c;
    c.sectionId = text(json, "section_id");
    c.courseCode = text(json, "course_code");
    c.courseName = text(json, "course_name");
    c.instructors = texts(json, "instructors");
    c.allowedMethods = texts(json, "allowed_methods");
    if (const Json* session = optionalObject(json, "open_session")) c.openSession = StudentSessionInfo::fromJson(*session);
    c.totalSessions = integer(json, "total_sessions", 0);
    c.attendedSessions = integer(json, "attended_sessions", 0);
    c.excusedSessions = integer(json, "excused_sessions", 0);
    c.absentSessions = integer(json, "absent_sessions", 0);
    c.attendancePct = real(json, "attendance_pct", 100);
    c.absencePct = real(json, "absence_pct", 0);
    c.warningLevel = text(json, "warning_level", QStringLiteral("NONE"));
    c.history = objects<Json>(json, "history", [](const Json& row) { return row; });
    return c;
}

StudentDashboardSnapshot StudentDashboardSnapshot::fromJson(const Json& json) {
    requireObject(json, "the dashboard");
    StudentDashboardSnapshot d;
    if (const Json* profile = member(json, "profile")) d.profile = StudentProfileInfo::fromJson(*profile);
    if (const Json* summary = member(json, "summary")) {
        requireObject(*summary, "the summary");
        d.totalSessions = integer(*summary, "total_sessions", 0);
        d.attendedSessions = integer(*summary, "attended_sessions", 0);
        d.warningCourses = integer(*summary, "warning_courses", 0);
        d.criticalCourses = integer(*summary, "critical_courses", 0);
    }
    d.courses = objects<StudentEnrolledCourse>(json, "courses", StudentEnrolledCourse::fromJson);
    return d;
}

PersonalScheduleModel PersonalScheduleModel::fromJson(const Json& json) {
    requireObject(json, "the schedule");
    PersonalScheduleModel s;
    s.todayDay = integer(json, "today_day", 0);
    s.todaySlots = objects<ScheduleSlotModel>(json, "today_slots", ScheduleSlotModel::fromJson);
    if (const Json* next = optionalObject(json, "next_slot")) s.nextSlot = ScheduleSlotModel::fromJson(*next);
    s.allSlots = objects<ScheduleSlotModel>(json, "all_slots", ScheduleSlotModel::fromJson);
    if (const Json* days = member(json, "working_days")) {
        if (!days->is_array()) throw FormatError("\"working_days\" is not a list");
        for (const Json& day : *days) {
            if (!day.is_number()) throw FormatError("a working day is not a number");
            s.workingDays.append(qint64(day.get<double>()));
        }
    }
    s.totalWeeklyLectures = integer(json, "total_weekly_lectures", 0);
    s.totalWeeklyHours = real(json, "total_weekly_hours", 0);
    return s;
}

MyClaimStatus MyClaimStatus::fromJson(const Json& json) {
    requireObject(json, "the claim status");
    return MyClaimStatus{flag(json, "linked"), optionalRequest(json)};
}

SelfClaimOutcome SelfClaimOutcome::fromJson(const Json& json) {
    requireObject(json, "the claim outcome");
    return SelfClaimOutcome{text(json, "status") == u"CLAIMED", optionalRequest(json)};
}

ClaimableGroupOption ClaimableGroupOption::fromJson(const Json& json) {
    ClaimableGroupOption g;
    g.id = text(json, "id");
    g.stage = integer(json, "stage", 1);
    g.studyType = text(json, "study_type", QStringLiteral("MORNING"));
    g.groupCode = text(json, "group_code");
    return g;
}

ClaimableDepartment ClaimableDepartment::fromJson(const Json& json) {
    requireObject(json, "a department");
    ClaimableDepartment d;
    d.facilityId = text(json, "facility_id");
    d.facilityName = text(json, "facility_name");
    d.shortCode = text(json, "short_code");
    d.organizationName = text(json, "organization_name");
    d.claimMode = text(json, "claim_mode", QStringLiteral("REQUIRE_APPROVAL"));
    d.allowSearchClaim = allowFlag(json, "allow_search_claim");
    d.allowCodeClaim = allowFlag(json, "allow_code_claim");
    d.allowSelfRegisterRequest = allowFlag(json, "allow_self_register_request");
    d.groups = objects<ClaimableGroupOption>(json, "groups", ClaimableGroupOption::fromJson);
    return d;
}

ClaimableStudentCandidate ClaimableStudentCandidate::fromJson(const Json& json) {
    requireObject(json, "a student");
    ClaimableStudentCandidate c;
    c.studentId = text(json, "student_id");
    c.studentNumber = text(json, "student_number");
    c.fullName = text(json, "full_name");
    c.stage = optionalInteger(json, "stage");
    c.studyType = text(json, "study_type", QStringLiteral("MORNING"));
    c.groupCode = text(json, "group_code");
    c.facilityId = optionalText(json, "facility_id");
    c.claimMode = text(json, "claim_mode", QStringLiteral("REQUIRE_APPROVAL"));
    return c;
}

}  // namespace nuvra::attendance
