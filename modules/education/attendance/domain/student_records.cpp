/*
 * Turns the JSON of the dashboard, timetable and claim calls into student records. Plain members
 * are read through compile-time tables of key, member and rule, while nested objects and lists are
 * handled in each fromJson. The dashboard reader sits on top: it reads the profile, the summary,
 * the courses and the excuses, then hands each course its own excuses. A nested object is either
 * optional, where another kind counts as absent, or checked, where another kind throws.
 */
#include "modules/education/attendance/domain/student_records.h"

#include "modules/education/attendance/domain/record_fields.h"
#include "platform/attendance_crypto/attendance_errors.h"
#include "platform/common/json_record_fields.h"

namespace nuvra::attendance {

using namespace recordfields;

namespace {

// An object member, or nothing when it is anything else.
const Json* optionalObject(const Json& json, const char* key) {
    // A null, a string or a list gives the same answer as a missing key, so callers leave their
    // optional empty instead of throwing.
    const Json* value = member(json, key);
    return value != nullptr && value->is_object() ? value : nullptr;
}

// Only the outer kind is forgiven. Once "request" is an object, a bad member inside it, such as a
// stage given as text, still throws.
std::optional<ClaimRequestItem> optionalRequest(const Json& json) {
    const Json* request = optionalObject(json, "request");
    if (request == nullptr) return std::nullopt;
    return ClaimRequestItem::fromJson(*request);
}

using Profile = StudentProfileInfo;
// The stage is optional so that an unknown stage stays distinct from a number.
constexpr auto kProfileFields = jsonFields(
    jsonField("student_id", &Profile::studentId, fieldrule::text),
    jsonField("student_number", &Profile::studentNumber, fieldrule::text),
    jsonField("full_name", &Profile::fullName, fieldrule::text), jsonField("username", &Profile::username, fieldrule::text),
    jsonField("email", &Profile::email, fieldrule::text),
    jsonField("organization_name", &Profile::organizationName, fieldrule::text),
    jsonField("facility_name", &Profile::facilityName, fieldrule::text),
    jsonField("stage", &Profile::stage, fieldrule::optionalInteger),
    jsonField("study_type", &Profile::studyType, fieldrule::text), jsonField("group_code", &Profile::groupCode, fieldrule::text),
    jsonField("active_term_name", &Profile::activeTermName, fieldrule::text));

// The open session sits between the names and the tallies.
using Course = StudentEnrolledCourse;
constexpr auto kCourseFields = jsonFields(jsonField("section_id", &Course::sectionId, fieldrule::text),
                                          jsonField("course_code", &Course::courseCode, fieldrule::text),
                                          jsonField("course_name", &Course::courseName, fieldrule::text),
                                          jsonField("instructors", &Course::instructors, fieldrule::texts),
                                          jsonField("allowed_methods", &Course::allowedMethods, fieldrule::texts));
// Counts and percentages are taken as sent. Nothing here recomputes the percentages from the
// counts, so the two need not agree.
constexpr auto kCourseTallyFields = jsonFields(jsonField("total_sessions", &Course::totalSessions, fieldrule::integer),
                                               jsonField("attended_sessions", &Course::attendedSessions, fieldrule::integer),
                                               jsonField("excused_sessions", &Course::excusedSessions, fieldrule::integer),
                                               jsonField("absent_sessions", &Course::absentSessions, fieldrule::integer),
                                               jsonField("attendance_pct", &Course::attendancePct, fieldrule::real),
                                               jsonField("absence_pct", &Course::absencePct, fieldrule::real),
                                               jsonField("warning_level", &Course::warningLevel, fieldrule::text));

// Read from the dashboard's "summary" object.
using StudentDashboard = StudentDashboardSnapshot;
// The keys are looked up inside "summary", but the member pointers lead into the snapshot itself,
// so the numbers land beside the courses. They are not counted from the course list.
constexpr auto kDashboardSummaryFields =
    jsonFields(jsonField("total_sessions", &StudentDashboard::totalSessions, fieldrule::integer),
               jsonField("attended_sessions", &StudentDashboard::attendedSessions, fieldrule::integer),
               jsonField("warning_courses", &StudentDashboard::warningCourses, fieldrule::integer),
               jsonField("critical_courses", &StudentDashboard::criticalCourses, fieldrule::integer));

using Group = ClaimableGroupOption;
// Unlike the profile and the candidate, a group has a plain integer stage, which starts at 1 in
// the struct.
constexpr auto kGroupFields = jsonFields(
    jsonField("id", &Group::id, fieldrule::text), jsonField("stage", &Group::stage, fieldrule::integer),
    jsonField("study_type", &Group::studyType, fieldrule::text), jsonField("group_code", &Group::groupCode, fieldrule::text));

// The claim paths are open unless the literal false closes them.
using Department = ClaimableDepartment;
// The groups are the one nested list read by a table rule instead of by hand.
constexpr auto kDepartmentFields =
    jsonFields(jsonField("facility_id", &Department::facilityId, fieldrule::text),
               jsonField("facility_name", &Department::facilityName, fieldrule::text),
               jsonField("short_code", &Department::shortCode, fieldrule::text),
               jsonField("organization_name", &Department::organizationName, fieldrule::text),
               jsonField("claim_mode", &Department::claimMode, fieldrule::text),
               jsonField("allow_search_claim", &Department::allowSearchClaim, fieldrule::noFlag),
               jsonField("allow_code_claim", &Department::allowCodeClaim, fieldrule::noFlag),
               jsonField("allow_self_register_request", &Department::allowSelfRegisterRequest, fieldrule::noFlag),
               jsonField("groups", &Department::groups, fieldrule::records<ClaimableGroupOption>));

using Candidate = ClaimableStudentCandidate;
// The facility id is optional here, whereas a department holds it as plain text, so code using a
// candidate must check it before use.
constexpr auto kCandidateFields = jsonFields(jsonField("student_id", &Candidate::studentId, fieldrule::text),
                                             jsonField("student_number", &Candidate::studentNumber, fieldrule::text),
                                             jsonField("full_name", &Candidate::fullName, fieldrule::text),
                                             jsonField("stage", &Candidate::stage, fieldrule::optionalInteger),
                                             jsonField("study_type", &Candidate::studyType, fieldrule::text),
                                             jsonField("group_code", &Candidate::groupCode, fieldrule::text),
                                             jsonField("facility_id", &Candidate::facilityId, fieldrule::optionalText),
                                             jsonField("claim_mode", &Candidate::claimMode, fieldrule::text));

}  // namespace

StudentProfileInfo StudentProfileInfo::fromJson(const Json& json) {
    // The kind check comes before the table, so the table reads only from an object.
    requireObject(json, "the profile");
    return readJsonRecord<StudentProfileInfo>(json, kProfileFields);
}

// Reads the names, then the open session, then the tallies into the same record. The excuses stay
// empty here: they are not part of the course's JSON, and the dashboard reader adds them
// afterwards. A course read on its own therefore has none.
StudentEnrolledCourse StudentEnrolledCourse::fromJson(const Json& json) {
    requireObject(json, "a course");
    StudentEnrolledCourse c = readJsonRecord<StudentEnrolledCourse>(json, kCourseFields);
    if (const Json* session = optionalObject(json, "open_session")) c.openSession = StudentSessionInfo::fromJson(*session);
    readJsonFields(json, c, kCourseTallyFields);
    // The reader function returns each row unchanged, so the history stays as JSON and its members
    // are not checked here.
    c.history = objects<Json>(json, "history", [](const Json& row) { return row; });
    return c;
}

StudentDashboardSnapshot StudentDashboardSnapshot::fromJson(const Json& json) {
    requireObject(json, "the dashboard");
    StudentDashboardSnapshot d;
    // A missing profile leaves the default one. A profile that is present but not an object
    // throws, because its reader checks the kind, in contrast to the optional open session of a
    // course.
    if (const Json* profile = member(json, "profile")) d.profile = StudentProfileInfo::fromJson(*profile);
    if (const Json* summary = member(json, "summary")) {
        // The summary is checked in the same way: it may be missing, but it may not be another
        // kind of value.
        requireObject(*summary, "the summary");
        readJsonFields(*summary, d, kDashboardSummaryFields);
    }
    d.courses = objects<StudentEnrolledCourse>(json, "courses", StudentEnrolledCourse::fromJson);
    d.excuses = objects<ExcuseRequestItem>(json, "excuses", ExcuseRequestItem::fromJson);
    // Joins by section id, so both lists must be complete first. Each course gets copies in the
    // order of the full list, which stays whole. With excuses for sections A, B, A, course A gets
    // the first and third. An excuse whose section matches no course remains only in the full
    // list. Every pair is compared, so 6 courses and 10 excuses take 60 comparisons.
    for (StudentEnrolledCourse& course : d.courses)
        for (const ExcuseRequestItem& excuse : d.excuses)
            if (excuse.sectionId == course.sectionId) course.excuses.append(excuse);
    return d;
}

// The three slot members use the same slot reader but are read separately. Nothing here derives
// today's slots or the next slot from the full list, or checks that they occur in it.
PersonalScheduleModel PersonalScheduleModel::fromJson(const Json& json) {
    requireObject(json, "the schedule");
    PersonalScheduleModel s;
    s.todayDay = integer(json, "today_day", 0);
    s.todaySlots = objects<ScheduleSlotModel>(json, "today_slots", ScheduleSlotModel::fromJson);
    // Null or any other non-object means there is no next slot.
    if (const Json* next = optionalObject(json, "next_slot")) s.nextSlot = ScheduleSlotModel::fromJson(*next);
    s.allSlots = objects<ScheduleSlotModel>(json, "all_slots", ScheduleSlotModel::fromJson);
    if (const Json* days = member(json, "working_days")) {
        // A missing list leaves the working days empty, but a value of another kind throws instead
        // of being skipped.
        if (!days->is_array()) throw FormatError("\"working_days\" is not a list");
        for (const Json& day : *days) {
            if (!day.is_number()) throw FormatError("a working day is not a number");
            // The number is read as a double and then cut towards zero, so 3.0 and 3.7 both give
            // 3. Order and duplicates are kept as sent.
            s.workingDays.append(qint64(day.get<double>()));
        }
    }
    // Both totals default to 0 and are taken as sent, not summed from the slots.
    s.totalWeeklyLectures = integer(json, "total_weekly_lectures", 0);
    s.totalWeeklyHours = real(json, "total_weekly_hours", 0);
    return s;
}

MyClaimStatus MyClaimStatus::fromJson(const Json& json) {
    requireObject(json, "the claim status");
    // The two parts are read independently: a request can be present whether or not the account is
    // linked.
    return MyClaimStatus{flag(json, "linked"), optionalRequest(json)};
}

SelfClaimOutcome SelfClaimOutcome::fromJson(const Json& json) {
    requireObject(json, "the claim outcome");
    // The status is reduced to one yes or no. Only the exact text "CLAIMED" gives true; "claimed"
    // or another status gives false, and the status text itself is not kept, so callers must look
    // at the request for more detail.
    return SelfClaimOutcome{text(json, "status") == u"CLAIMED", optionalRequest(json)};
}

ClaimableGroupOption ClaimableGroupOption::fromJson(const Json& json) {
    return readJsonRecord<ClaimableGroupOption>(json, kGroupFields);
}

ClaimableDepartment ClaimableDepartment::fromJson(const Json& json) {
    requireObject(json, "a department");
    return readJsonRecord<ClaimableDepartment>(json, kDepartmentFields);
}

ClaimableStudentCandidate ClaimableStudentCandidate::fromJson(const Json& json) {
    requireObject(json, "a student");
    return readJsonRecord<ClaimableStudentCandidate>(json, kCandidateFields);
}

}  // namespace nuvra::attendance
