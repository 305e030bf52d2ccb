/*
 * Turns the JSON answers of the department endpoints into typed records. Most records are driven
 * by a constexpr table that pairs a JSON key with a struct member and a reading rule, and their
 * fromJson only hands that table to readJsonRecord. Records with nested objects, or with a
 * required number, are read wholly or partly by hand through the recordfields helpers. The choice
 * of rule decides what a missing, null or wrongly typed member does: keep the struct's initial
 * value, stay without a value, or throw FormatError. Nothing is shared between reads but the
 * constant tables.
 */
#include "modules/education/attendance/domain/department_records.h"

#include "modules/education/attendance/domain/record_fields.h"
#include "platform/common/json_record_fields.h"

namespace nuvra::attendance {

namespace f = recordfields;
namespace rule = recordfields::fieldrule;

namespace {

using Term = AcademicTerm;
// Only the id must be there. The strict texts may be missing, which leaves them empty, but a value
// of another kind is refused: a code sent as the number 3 throws instead of becoming "3".
constexpr auto kTermFields =
    jsonFields(jsonField("id", &Term::id, rule::requiredText), jsonField("code", &Term::code, rule::strictText),
               jsonField("name", &Term::name, rule::strictText), jsonField("starts_on", &Term::startsOn, rule::strictText),
               jsonField("ends_on", &Term::endsOn, rule::strictText));

// Missing members keep the struct's initial values, so {"id":"g1"} alone reads as stage 1,
// MORNING, group A and 0 students. Changing an initializer in the header therefore changes what a
// short answer means.
constexpr auto kAcademicGroupFields = jsonFields(
    jsonField("id", &AcademicGroup::id, rule::requiredText), jsonField("term_id", &AcademicGroup::termId, rule::strictText),
    jsonField("term_name", &AcademicGroup::termName, rule::strictText), jsonField("stage", &AcademicGroup::stage, rule::integer),
    jsonField("study_type", &AcademicGroup::studyType, rule::strictText),
    jsonField("group_code", &AcademicGroup::groupCode, rule::strictText),
    jsonField("student_count", &AcademicGroup::studentCount, rule::integer));

// A course may have no stage, and the optional keeps that apart from a number. A group's stage
// instead falls back to 1.
constexpr auto kAcademicCourseFields = jsonFields(jsonField("id", &AcademicCourse::id, rule::requiredText),
                                                  jsonField("code", &AcademicCourse::code, rule::strictText),
                                                  jsonField("name", &AcademicCourse::name, rule::strictText),
                                                  jsonField("stage", &AcademicCourse::stage, rule::optionalInteger));

using InstructorRef = AssignedInstructorRef;
// Neither member is required here, while the full instructor record refuses to be read without its
// person_uuid.
constexpr auto kInstructorRefFields = jsonFields(jsonField("person_uuid", &InstructorRef::personUuid, rule::text),
                                                 jsonField("full_name", &InstructorRef::fullName, rule::text));

using Section = AcademicSection;
// academic_group_id stays without a value when the server sends none, which differs from an empty
// text. The instructors are records of their own, so a faulty one makes the whole section fail.
constexpr auto kSectionFields = jsonFields(
    jsonField("id", &Section::id, rule::requiredText), jsonField("label", &Section::label, rule::strictText),
    jsonField("code", &Section::code, rule::strictText), jsonField("course_code", &Section::courseCode, rule::strictText),
    jsonField("course_name", &Section::courseName, rule::strictText),
    jsonField("term_code", &Section::termCode, rule::strictText), jsonField("study_type", &Section::studyType, rule::strictText),
    jsonField("academic_group_id", &Section::academicGroupId, rule::optionalStrictText),
    jsonField("student_count", &Section::studentCount, rule::integer),
    jsonField("instructors", &Section::instructors, rule::records<AssignedInstructorRef>));

using Instructor = FacilityInstructor;
// Three degrees of tolerance meet in this table. Descriptive members use rule::text, which turns a
// rank of 12 into "12", while assigned_sections refuses an element that is not text. Whole numbers
// are cut, so a max_weekly_hours of 12.9 reads 12 and a working day of 2.7 reads 2, but the hours
// stay real and 7.5 survives. Without a limit the instructor keeps 14, and without a rank
// LECTURER.
constexpr auto kInstructorFields = jsonFields(
    jsonField("person_uuid", &Instructor::personUuid, rule::requiredText),
    jsonField("full_name", &Instructor::fullName, rule::strictText), jsonField("email", &Instructor::email, rule::strictText),
    jsonField("assigned_sections", &Instructor::assignedSections, rule::strictTexts),
    jsonField("academic_rank", &Instructor::academicRank, rule::text), jsonField("degree", &Instructor::degree, rule::text),
    jsonField("title_prefix", &Instructor::titlePrefix, rule::text),
    jsonField("max_weekly_hours", &Instructor::maxWeeklyHours, rule::integer),
    jsonField("weekly_lectures", &Instructor::weeklyLectures, rule::integer),
    jsonField("weekly_hours", &Instructor::weeklyHours, rule::real),
    jsonField("theory_hours", &Instructor::theoryHours, rule::real),
    jsonField("practical_hours", &Instructor::practicalHours, rule::real),
    jsonField("morning_hours", &Instructor::morningHours, rule::real),
    jsonField("evening_hours", &Instructor::eveningHours, rule::real),
    jsonField("working_days", &Instructor::workingDays, rule::integers),
    jsonField("specialization", &Instructor::specialization, rule::text));

using Student = FacilityStudent;
// is_linked does not accept look-alikes: the text "true" reads as not linked. attendance_pct is
// optional so that a null leaves no percentage at all, which a screen can tell from a real 0
// percent. The session counts are taken as sent and are not checked against total_sessions.
constexpr auto kStudentFields = jsonFields(
    jsonField("id", &Student::id, rule::requiredText), jsonField("student_number", &Student::studentNumber, rule::strictText),
    jsonField("full_name", &Student::fullName, rule::strictText), jsonField("stage", &Student::stage, rule::optionalInteger),
    jsonField("study_type", &Student::studyType, rule::strictText),
    jsonField("group_code", &Student::groupCode, rule::strictText),
    jsonField("academic_group_id", &Student::academicGroupId, rule::optionalStrictText),
    jsonField("is_linked", &Student::isLinked, rule::flag),
    jsonField("claim_code", &Student::claimCode, rule::optionalStrictText),
    jsonField("enrolled_sections_count", &Student::enrolledSectionsCount, rule::integer),
    jsonField("total_sessions", &Student::totalSessions, rule::integer),
    jsonField("attended_sessions", &Student::attendedSessions, rule::integer),
    jsonField("excused_sessions", &Student::excusedSessions, rule::integer),
    jsonField("absent_sessions", &Student::absentSessions, rule::integer),
    jsonField("attendance_pct", &Student::attendancePct, rule::optionalReal),
    jsonField("active_devices_count", &Student::activeDevicesCount, rule::integer));

using CourseAttendance = StudentCourseAttendance;
// No member is required, so a sparse row reads as zeros with the alert level OK. The percentage
// comes from the server and is not worked out again from the session counts.
constexpr auto kCourseAttendanceFields =
    jsonFields(jsonField("course_code", &CourseAttendance::courseCode, rule::text),
               jsonField("course_name", &CourseAttendance::courseName, rule::text),
               jsonField("attended_sessions", &CourseAttendance::attendedSessions, rule::integer),
               jsonField("excused_sessions", &CourseAttendance::excusedSessions, rule::integer),
               jsonField("total_sessions", &CourseAttendance::totalSessions, rule::integer),
               jsonField("absent_sessions", &CourseAttendance::absentSessions, rule::integer),
               jsonField("absence_pct", &CourseAttendance::absencePct, rule::real),
               jsonField("alert_level", &CourseAttendance::alertLevel, rule::text));

using RowProblem = ExcelRowProblem;
// student_number is read leniently here, so a cell that held a number arrives as its text. A
// missing first_row reads 0.
constexpr auto kRowProblemFields =
    jsonFields(jsonField("row", &RowProblem::row, rule::integer), jsonField("code", &RowProblem::code, rule::text),
               jsonField("student_number", &RowProblem::studentNumber, rule::text),
               jsonField("first_row", &RowProblem::firstRow, rule::integer));

using SheetPreview = ExcelSheetPreview;
// problem_count is read apart from problems because the list may be shorter than the count: 12
// faulty rows with 5 listed give 7 unlisted ones. If the count is missing it reads 0, and
// unlistedProblems clamps the negative difference to 0. Headers and sample cells of any simple
// kind become text, so [1,"a",true] reads as "1", "a" and "true".
constexpr auto kSheetPreviewFields =
    jsonFields(jsonField("name", &SheetPreview::name, rule::text), jsonField("row_count", &SheetPreview::rowCount, rule::integer),
               jsonField("headers", &SheetPreview::headers, rule::texts),
               jsonField("sample_rows", &SheetPreview::sampleRows, rule::textRows),
               jsonField("missing_columns", &SheetPreview::missingColumns, rule::texts),
               jsonField("problems", &SheetPreview::problems, rule::records<ExcelRowProblem>),
               jsonField("problem_count", &SheetPreview::problemCount, rule::integer));

using StudentToken = ImportedStudentToken;
// student_number must be text here, unlike in the row problems above, so a JSON number is refused.
// claim_code may be missing, and claim_code_kept is what tells a caller that an earlier code still
// holds.
constexpr auto kStudentTokenFields = jsonFields(jsonField("student_number", &StudentToken::studentNumber, rule::strictText),
                                                jsonField("full_name", &StudentToken::fullName, rule::strictText),
                                                jsonField("claim_code", &StudentToken::claimCode, rule::optionalStrictText),
                                                jsonField("claim_code_kept", &StudentToken::claimCodeKept, rule::flag));

using ImportResult = StudentImportResult;
// The counts and the students are read independently, and nothing checks that they agree. One
// faulty student fails the whole result, its counts included.
constexpr auto kImportResultFields =
    jsonFields(jsonField("created_students", &ImportResult::createdStudents, rule::integer),
               jsonField("enrolled_students", &ImportResult::enrolledStudents, rule::integer),
               jsonField("students", &ImportResult::students, rule::records<ImportedStudentToken>),
               jsonField("repeated", &ImportResult::repeated, rule::flag));

using Kpis = DepartmentKpis;
// Every indicator falls back to 0, so a 0 may also mean that the server left the member out. The
// department summary below keeps these two cases apart.
constexpr auto kKpiFields = jsonFields(jsonField("total_students", &Kpis::totalStudents, rule::integer),
                                       jsonField("morning_students", &Kpis::morningStudents, rule::integer),
                                       jsonField("evening_students", &Kpis::eveningStudents, rule::integer),
                                       jsonField("linked_students", &Kpis::linkedStudents, rule::integer),
                                       jsonField("unlinked_students", &Kpis::unlinkedStudents, rule::integer),
                                       jsonField("total_groups", &Kpis::totalGroups, rule::integer),
                                       jsonField("total_courses", &Kpis::totalCourses, rule::integer),
                                       jsonField("total_sections", &Kpis::totalSections, rule::integer),
                                       jsonField("unassigned_sections", &Kpis::unassignedSections, rule::integer),
                                       jsonField("total_instructors", &Kpis::totalInstructors, rule::integer),
                                       jsonField("open_sessions", &Kpis::openSessions, rule::integer),
                                       jsonField("pending_reviews", &Kpis::pendingReviews, rule::integer),
                                       jsonField("pending_rosters", &Kpis::pendingRosters, rule::integer),
                                       jsonField("warning_students", &Kpis::warningStudents, rule::integer),
                                       jsonField("critical_students", &Kpis::criticalStudents, rule::integer));

using Dashboard = FacilityDashboard;
// Only the members at the top level of the answer are listed. The term and the indicators sit in
// nested objects, which FacilityDashboard::fromJson reads afterwards. The lenient rule turns a
// facility_code of 7 into "7".
constexpr auto kDashboardFields = jsonFields(jsonField("facility_id", &Dashboard::facilityId, rule::text),
                                             jsonField("facility_code", &Dashboard::facilityCode, rule::text),
                                             jsonField("facility_name", &Dashboard::facilityName, rule::text),
                                             jsonField("organization_name", &Dashboard::organizationName, rule::text));
// Read from the "active_term" object.
constexpr auto kActiveTermFields = jsonFields(jsonField("id", &Dashboard::activeTermId, rule::optionalText),
                                              jsonField("code", &Dashboard::activeTermCode, rule::optionalText),
                                              jsonField("name", &Dashboard::activeTermName, rule::optionalText));

using Summary = DepartmentSummary;
// A missing count stays without a value instead of reading 0, so "not given" and "none open"
// remain different. The strict rule takes JSON integers only: 3.0 is refused although its value is
// whole.
constexpr auto kSummaryFields = jsonFields(jsonField("organization", &Summary::organization, rule::requiredText),
                                           jsonField("open_reviews", &Summary::openReviews, rule::optionalStrictInteger),
                                           jsonField("pending_edits", &Summary::pendingEdits, rule::optionalStrictInteger),
                                           jsonField("info_requested", &Summary::infoRequested, rule::optionalStrictInteger),
                                           jsonField("pending_rosters", &Summary::pendingRosters, rule::optionalStrictInteger),
                                           jsonField("open_sessions", &Summary::openSessions, rule::optionalStrictInteger));

using LiveSession = FacilityLiveSession;
// remaining_seconds is the value at the time of the answer. The record holds no timestamp, so a
// caller that shows a countdown must note the time of arrival itself.
constexpr auto kLiveSessionFields = jsonFields(jsonField("section_label", &LiveSession::sectionLabel, rule::text),
                                               jsonField("course_code", &LiveSession::courseCode, rule::text),
                                               jsonField("course_name", &LiveSession::courseName, rule::text),
                                               jsonField("instructor_name", &LiveSession::instructorName, rule::text),
                                               jsonField("remaining_seconds", &LiveSession::remainingSeconds, rule::integer),
                                               jsonField("enrolled_count", &LiveSession::enrolledCount, rule::integer),
                                               jsonField("present_count", &LiveSession::presentCount, rule::integer));

using Alert = AbsenceAlertItem;
// A missing alert_level keeps WARNING here, while the same key in the course attendance table
// falls back to OK. The two defaults live in the structs, so the tables must not be merged without
// keeping them.
constexpr auto kAlertFields = jsonFields(
    jsonField("student_number", &Alert::studentNumber, rule::text), jsonField("full_name", &Alert::fullName, rule::text),
    jsonField("stage", &Alert::stage, rule::optionalInteger), jsonField("study_type", &Alert::studyType, rule::text),
    jsonField("section_code", &Alert::sectionCode, rule::text), jsonField("course_code", &Alert::courseCode, rule::text),
    jsonField("course_name", &Alert::courseName, rule::text), jsonField("absent_sessions", &Alert::absentSessions, rule::integer),
    jsonField("total_sessions", &Alert::totalSessions, rule::integer), jsonField("absence_pct", &Alert::absencePct, rule::real),
    jsonField("alert_level", &Alert::alertLevel, rule::text));

using ClaimQueue = FacilityClaimQueue;
// The policy flags default to allowed, and rule::noFlag turns one off for a real JSON false but
// not for the text "false". Using rule::flag here would reverse what an unclear value means.
constexpr auto kClaimQueueFields =
    jsonFields(jsonField("claim_mode", &ClaimQueue::claimMode, rule::text),
               jsonField("allow_search_claim", &ClaimQueue::allowSearchClaim, rule::noFlag),
               jsonField("allow_code_claim", &ClaimQueue::allowCodeClaim, rule::noFlag),
               jsonField("allow_self_register_request", &ClaimQueue::allowSelfRegisterRequest, rule::noFlag),
               jsonField("requests", &ClaimQueue::requests, rule::records<ClaimRequestItem>));

using Evidence = EvidenceRow;
// A proof without its method or outcome is refused, and since a review case reads its evidence
// through this record, it takes the whole case down with it.
constexpr auto kEvidenceFields = jsonFields(jsonField("method", &Evidence::method, rule::requiredText),
                                            jsonField("outcome", &Evidence::outcome, rule::requiredText),
                                            jsonField("local_time", &Evidence::localTime, rule::optionalStrictText),
                                            jsonField("reasons", &Evidence::reasons, rule::strictTexts));

using RosterEntry = RosterEntryRow;
// A line may lack a number or a name, which then read as empty, but it must have a status. One
// line without a status fails the whole roster detail.
constexpr auto kRosterEntryFields =
    jsonFields(jsonField("student_number", &RosterEntry::studentNumber, rule::text),
               jsonField("name", &RosterEntry::name, rule::text), jsonField("status", &RosterEntry::status, rule::requiredText));

}  // namespace

AcademicTerm AcademicTerm::fromJson(const Json& json) { return readJsonRecord<AcademicTerm>(json, kTermFields); }

AcademicGroup AcademicGroup::fromJson(const Json& json) { return readJsonRecord<AcademicGroup>(json, kAcademicGroupFields); }

AcademicCourse AcademicCourse::fromJson(const Json& json) { return readJsonRecord<AcademicCourse>(json, kAcademicCourseFields); }

AssignedInstructorRef AssignedInstructorRef::fromJson(const Json& json) {
    return readJsonRecord<AssignedInstructorRef>(json, kInstructorRefFields);
}

AcademicSection AcademicSection::fromJson(const Json& json) { return readJsonRecord<AcademicSection>(json, kSectionFields); }

QString FacilityInstructor::displayWithTitle() const {
    // The space is added only together with a prefix, so a bare name gets no leading space: "Dr."
    // and "Sara Ali" give "Dr. Sara Ali".
    return titlePrefix.isEmpty() ? fullName : titlePrefix + QLatin1Char(' ') + fullName;
}

FacilityInstructor FacilityInstructor::fromJson(const Json& json) {
    return readJsonRecord<FacilityInstructor>(json, kInstructorFields);
}

FacilityStudent FacilityStudent::fromJson(const Json& json) { return readJsonRecord<FacilityStudent>(json, kStudentFields); }

StudentCourseAttendance StudentCourseAttendance::fromJson(const Json& json) {
    return readJsonRecord<StudentCourseAttendance>(json, kCourseAttendanceFields);
}

ExcelRowProblem ExcelRowProblem::fromJson(const Json& json) { return readJsonRecord<ExcelRowProblem>(json, kRowProblemFields); }

ExcelSheetPreview ExcelSheetPreview::fromJson(const Json& json) {
    return readJsonRecord<ExcelSheetPreview>(json, kSheetPreviewFields);
}

ImportedStudentToken ImportedStudentToken::fromJson(const Json& json) {
    return readJsonRecord<ImportedStudentToken>(json, kStudentTokenFields);
}

StudentImportResult StudentImportResult::fromJson(const Json& json) {
    return readJsonRecord<StudentImportResult>(json, kImportResultFields);
}

DepartmentKpis DepartmentKpis::fromJson(const Json& json) { return readJsonRecord<DepartmentKpis>(json, kKpiFields); }

FacilityDashboard FacilityDashboard::fromJson(const Json& json) {
    // This first pass fills the flat members only and leaves the term without values and the
    // indicators at 0 until the steps below find their objects.
    FacilityDashboard dashboard = readJsonRecord<FacilityDashboard>(json, kDashboardFields);
    // The term's members land in the same dashboard object, next to those already read, rather
    // than in a record of their own. Without an active_term the three stay without a value, but a
    // value of the wrong kind, such as a list, throws.
    if (const Json* term = f::object(json, "active_term")) readJsonFields(*term, dashboard, kActiveTermFields);
    // Without a kpis object the dashboard keeps its zeros, so a facility that has no indicators
    // yet can still be shown.
    if (const Json* kpis = f::object(json, "kpis")) dashboard.kpis = DepartmentKpis::fromJson(*kpis);
    return dashboard;
}

DepartmentSummary DepartmentSummary::fromJson(const Json& json) {
    return readJsonRecord<DepartmentSummary>(json, kSummaryFields);
}

FacilityLiveSession FacilityLiveSession::fromJson(const Json& json) {
    return readJsonRecord<FacilityLiveSession>(json, kLiveSessionFields);
}

AbsenceAlertItem AbsenceAlertItem::fromJson(const Json& json) { return readJsonRecord<AbsenceAlertItem>(json, kAlertFields); }

FacilityClaimQueue FacilityClaimQueue::fromJson(const Json& json) {
    return readJsonRecord<FacilityClaimQueue>(json, kClaimQueueFields);
}

ClaimApproveAllOutcome ClaimApproveAllOutcome::fromJson(const Json& json) {
    ClaimApproveAllOutcome outcome;
    // A missing count reads 0, and it is not compared with the number of refused requests.
    outcome.approved = f::integer(json, "approved_count", 0);
    outcome.notApproved = f::objects<ClaimApproveAllOutcome::NotApproved>(json, "not_approved", [](const Json& row) {
        // The values fill the struct by position. All three are QString, so a changed order in
        // NotApproved would still compile and would silently swap them.
        return ClaimApproveAllOutcome::NotApproved{f::text(row, "id"), f::text(row, "student_name"), f::text(row, "code")};
    });
    return outcome;
}

EvidenceRow EvidenceRow::fromJson(const Json& json) { return readJsonRecord<EvidenceRow>(json, kEvidenceFields); }

ReviewCaseItem ReviewCaseItem::fromJson(const Json& json) {
    const auto record = json.find("record");
    // The student number and the status are needed from the nested object, so its absence is
    // refused here, before it is dereferenced below.
    if (record == json.end() || !record->is_object()) throw FormatError("\"record\" is not an object");
    // The list must follow the order in which ReviewCaseItem declares its members, since most of
    // them are QString and a swap would compile. The third and fourth values come from the nested
    // record, the others from the case itself. The last two may be missing and then stay empty.
    return {f::requiredText(json, "id"),
            f::requiredText(json, "reason"),
            f::requiredText(*record, "student_number"),
            f::requiredText(*record, "status"),
            f::objects<EvidenceRow>(json, "evidence", EvidenceRow::fromJson),
            f::strictText(json, "info_message"),
            f::strictText(json, "student_answer")};
}

RosterSummary RosterSummary::fromJson(const Json& json) {
    // Read through an optional because the struct's own default of 0 could not show whether the
    // server sent a version. A real such as 2.0 is refused.
    const std::optional<qint64> version = f::optionalStrictInteger(json, "version");
    // The version is required, unlike the counts in DepartmentSummary, which may stay without a
    // value.
    if (!version) throw FormatError("\"version\" is missing");
    return {f::requiredText(json, "id"), f::requiredText(json, "section"), *version, f::strictText(json, "source_filename")};
}

RosterEntryRow RosterEntryRow::fromJson(const Json& json) { return readJsonRecord<RosterEntryRow>(json, kRosterEntryFields); }

bool RosterDetail::needsNote() const {
    // Tested on its own because students missing from the file are not counted under any match
    // state: with no counts at all and two missing students the answer is still true.
    if (missingFromFileCount > 0) return true;
    for (const auto& [state, count] : counts) {
        // A state listed with a count of 0 asks for nothing, so MATCHED 30 with UNKNOWN 0 needs no
        // note, but UNKNOWN 1 does. Any state other than MATCHED counts, so a new one from the
        // server needs a note without a change here.
        if (state != QLatin1String("MATCHED") && count > 0) return true;
    }
    // Name mismatches alone do not reach this answer; they are held in nameMismatches for callers
    // to show.
    return false;
}

RosterDetail RosterDetail::fromJson(const Json& json) {
    RosterDetail detail;
    // The summary's members lie at the top level of the same object as the report and the entries,
    // so a missing id, section or version fails the detail before anything else is read.
    detail.summary = RosterSummary::fromJson(json);
    // A roster without a report keeps empty counts and zeros, for which needsNote answers false.
    if (const Json* report = f::object(json, "report")) {
        if (const Json* counts = f::object(*report, "counts")) {
            // The state names are keys chosen by the server, so they are walked rather than listed
            // in a table. {"MATCHED":30,"UNKNOWN":0} gives two pairs; the zero is kept for
            // display.
            for (auto it = counts->begin(); it != counts->end(); ++it)
                detail.counts.append({toQString(it.key()), f::integer(*counts, it.key().c_str(), 0)});
        }
        // Fetched as a plain member because a list is expected, which the object helper would
        // refuse.
        if (const Json* missing = f::member(*report, "missing_from_file")) {
            if (!missing->is_array()) throw f::listError("missing_from_file");
            // Only the length is kept and the elements are not looked at, so a list of any two
            // values counts as 2.
            detail.missingFromFileCount = qint64(missing->size());
        }
        // A missing number reads 0, but one of the wrong kind still throws.
        detail.nameMismatches = f::optionalStrictInteger(*report, "name_mismatches").value_or(0);
    }
    // The entries sit beside the report, not inside it, so they are read even when there is no
    // report.
    detail.entries = f::objects<RosterEntryRow>(json, "entries", RosterEntryRow::fromJson);
    return detail;
}

}  // namespace nuvra::attendance
