#include "modules/education/attendance/domain/department_records.h"

#include "modules/education/attendance/domain/record_fields.h"

namespace nuvra::attendance {

namespace f = recordfields;

AcademicTerm AcademicTerm::fromJson(const Json& json) {
    return {f::requiredText(json, "id"), f::strictText(json, "code"), f::strictText(json, "name"),
            f::strictText(json, "starts_on"), f::strictText(json, "ends_on")};
}

AcademicGroup AcademicGroup::fromJson(const Json& json) {
    return {f::requiredText(json, "id"),
            f::strictText(json, "term_id"),
            f::strictText(json, "term_name"),
            f::integer(json, "stage", 1),
            f::strictText(json, "study_type", QStringLiteral("MORNING")),
            f::strictText(json, "group_code", QStringLiteral("A")),
            f::integer(json, "student_count", 0)};
}

AcademicCourse AcademicCourse::fromJson(const Json& json) {
    return {f::requiredText(json, "id"), f::strictText(json, "code"), f::strictText(json, "name"),
            f::optionalInteger(json, "stage")};
}

AssignedInstructorRef AssignedInstructorRef::fromJson(const Json& json) {
    return {f::text(json, "person_uuid"), f::text(json, "full_name")};
}

namespace {

std::optional<QString> optionalStrictText(const Json& json, const char* key) {
    if (f::member(json, key) == nullptr) return std::nullopt;
    return f::strictText(json, key);
}

}  // namespace

AcademicSection AcademicSection::fromJson(const Json& json) {
    return {f::requiredText(json, "id"),
            f::strictText(json, "label"),
            f::strictText(json, "code"),
            f::strictText(json, "course_code"),
            f::strictText(json, "course_name"),
            f::strictText(json, "term_code"),
            f::strictText(json, "study_type", QStringLiteral("MORNING")),
            optionalStrictText(json, "academic_group_id"),
            f::integer(json, "student_count", 0),
            f::objects<AssignedInstructorRef>(json, "instructors", AssignedInstructorRef::fromJson)};
}

QString FacilityInstructor::displayWithTitle() const {
    return titlePrefix.isEmpty() ? fullName : titlePrefix + QLatin1Char(' ') + fullName;
}

FacilityInstructor FacilityInstructor::fromJson(const Json& json) {
    return {f::requiredText(json, "person_uuid"),
            f::strictText(json, "full_name"),
            f::strictText(json, "email"),
            f::strictTexts(json, "assigned_sections"),
            f::text(json, "academic_rank", QStringLiteral("LECTURER")),
            f::text(json, "degree"),
            f::text(json, "title_prefix"),
            f::integer(json, "max_weekly_hours", 14),
            f::integer(json, "weekly_lectures", 0),
            f::real(json, "weekly_hours", 0),
            f::real(json, "theory_hours", 0),
            f::real(json, "practical_hours", 0),
            f::real(json, "morning_hours", 0),
            f::real(json, "evening_hours", 0),
            f::integers(json, "working_days"),
            f::text(json, "specialization")};
}

namespace {

std::optional<double> optionalReal(const Json& json, const char* key) {
    if (f::member(json, key) == nullptr) return std::nullopt;
    return f::real(json, key, 0);
}

}  // namespace

FacilityStudent FacilityStudent::fromJson(const Json& json) {
    return {f::requiredText(json, "id"),
            f::strictText(json, "student_number"),
            f::strictText(json, "full_name"),
            f::optionalInteger(json, "stage"),
            f::strictText(json, "study_type", QStringLiteral("MORNING")),
            f::strictText(json, "group_code"),
            optionalStrictText(json, "academic_group_id"),
            f::flag(json, "is_linked"),
            optionalStrictText(json, "claim_code"),
            f::integer(json, "enrolled_sections_count", 0),
            f::integer(json, "total_sessions", 0),
            f::integer(json, "attended_sessions", 0),
            f::integer(json, "excused_sessions", 0),
            f::integer(json, "absent_sessions", 0),
            optionalReal(json, "attendance_pct"),
            f::integer(json, "active_devices_count", 0)};
}

StudentCourseAttendance StudentCourseAttendance::fromJson(const Json& json) {
    return {f::text(json, "course_code"),
            f::text(json, "course_name"),
            f::integer(json, "attended_sessions", 0),
            f::integer(json, "excused_sessions", 0),
            f::integer(json, "total_sessions", 0),
            f::integer(json, "absent_sessions", 0),
            f::real(json, "absence_pct", 0),
            f::text(json, "alert_level", QStringLiteral("OK"))};
}

ExcelRowProblem ExcelRowProblem::fromJson(const Json& json) {
    return {f::integer(json, "row", 0), f::text(json, "code"), f::text(json, "student_number"), f::integer(json, "first_row", 0)};
}

ExcelSheetPreview ExcelSheetPreview::fromJson(const Json& json) {
    return {f::text(json, "name"),
            f::integer(json, "row_count", 0),
            f::texts(json, "headers"),
            f::textRows(json, "sample_rows"),
            f::texts(json, "missing_columns"),
            f::objects<ExcelRowProblem>(json, "problems", ExcelRowProblem::fromJson)};
}

ImportedStudentToken ImportedStudentToken::fromJson(const Json& json) {
    return {f::strictText(json, "student_number"), f::strictText(json, "full_name"), optionalStrictText(json, "claim_code"),
            f::flag(json, "claim_code_kept")};
}

StudentImportResult StudentImportResult::fromJson(const Json& json) {
    return {f::integer(json, "created_students", 0), f::integer(json, "enrolled_students", 0),
            f::objects<ImportedStudentToken>(json, "students", ImportedStudentToken::fromJson)};
}

DepartmentKpis DepartmentKpis::fromJson(const Json& json) {
    return {f::integer(json, "total_students", 0),      f::integer(json, "morning_students", 0),
            f::integer(json, "evening_students", 0),    f::integer(json, "linked_students", 0),
            f::integer(json, "unlinked_students", 0),   f::integer(json, "total_groups", 0),
            f::integer(json, "total_courses", 0),       f::integer(json, "total_sections", 0),
            f::integer(json, "unassigned_sections", 0), f::integer(json, "total_instructors", 0),
            f::integer(json, "open_sessions", 0),       f::integer(json, "pending_reviews", 0),
            f::integer(json, "pending_rosters", 0),     f::integer(json, "warning_students", 0),
            f::integer(json, "critical_students", 0)};
}

FacilityDashboard FacilityDashboard::fromJson(const Json& json) {
    FacilityDashboard dashboard{f::text(json, "facility_id"), f::text(json, "facility_code"), f::text(json, "facility_name"),
                                f::text(json, "organization_name")};
    if (const Json* term = f::object(json, "active_term")) {
        dashboard.activeTermId = f::optionalText(*term, "id");
        dashboard.activeTermCode = f::optionalText(*term, "code");
        dashboard.activeTermName = f::optionalText(*term, "name");
    }
    if (const Json* kpis = f::object(json, "kpis")) dashboard.kpis = DepartmentKpis::fromJson(*kpis);
    return dashboard;
}

DepartmentSummary DepartmentSummary::fromJson(const Json& json) {
    return {f::requiredText(json, "organization"),
            f::optionalStrictInteger(json, "open_reviews"),
            f::optionalStrictInteger(json, "pending_edits"),
            f::optionalStrictInteger(json, "info_requested"),
            f::optionalStrictInteger(json, "pending_rosters"),
            f::optionalStrictInteger(json, "open_sessions")};
}

FacilityLiveSession FacilityLiveSession::fromJson(const Json& json) {
    return {f::text(json, "section_label"),
            f::text(json, "course_code"),
            f::text(json, "course_name"),
            f::text(json, "instructor_name"),
            f::integer(json, "remaining_seconds", 0),
            f::integer(json, "enrolled_count", 0),
            f::integer(json, "present_count", 0)};
}

AbsenceAlertItem AbsenceAlertItem::fromJson(const Json& json) {
    return {f::text(json, "student_number"),
            f::text(json, "full_name"),
            f::optionalInteger(json, "stage"),
            f::text(json, "study_type", QStringLiteral("MORNING")),
            f::text(json, "section_code"),
            f::text(json, "course_code"),
            f::text(json, "course_name"),
            f::integer(json, "absent_sessions", 0),
            f::integer(json, "total_sessions", 0),
            f::real(json, "absence_pct", 0),
            f::text(json, "alert_level", QStringLiteral("WARNING"))};
}

FacilityClaimQueue FacilityClaimQueue::fromJson(const Json& json) {
    return {f::text(json, "claim_mode", QStringLiteral("REQUIRE_APPROVAL")), f::noFlag(json, "allow_search_claim"),
            f::noFlag(json, "allow_code_claim"), f::noFlag(json, "allow_self_register_request"),
            f::objects<ClaimRequestItem>(json, "requests", ClaimRequestItem::fromJson)};
}

EvidenceRow EvidenceRow::fromJson(const Json& json) {
    return {f::requiredText(json, "method"), f::requiredText(json, "outcome"), optionalStrictText(json, "local_time"),
            f::strictTexts(json, "reasons")};
}

ReviewCaseItem ReviewCaseItem::fromJson(const Json& json) {
    const auto record = json.find("record");
    if (record == json.end() || !record->is_object()) throw FormatError("\"record\" is not an object");
    return {f::requiredText(json, "id"), f::requiredText(json, "reason"), f::requiredText(*record, "student_number"),
            f::requiredText(*record, "status"), f::objects<EvidenceRow>(json, "evidence", EvidenceRow::fromJson)};
}

RosterSummary RosterSummary::fromJson(const Json& json) {
    const std::optional<qint64> version = f::optionalStrictInteger(json, "version");
    if (!version) throw FormatError("\"version\" is missing");
    return {f::requiredText(json, "id"), f::requiredText(json, "section"), *version, f::strictText(json, "source_filename")};
}

RosterEntryRow RosterEntryRow::fromJson(const Json& json) {
    return {f::text(json, "student_number"), f::text(json, "name"), f::requiredText(json, "status")};
}

bool RosterDetail::needsNote() const {
    if (missingFromFileCount > 0) return true;
    for (const auto& [state, count] : counts) {
        if (state != QLatin1String("MATCHED") && count > 0) return true;
    }
    return false;
}

RosterDetail RosterDetail::fromJson(const Json& json) {
    RosterDetail detail;
    detail.summary = RosterSummary::fromJson(json);
    if (const Json* report = f::object(json, "report")) {
        if (const Json* counts = f::object(*report, "counts")) {
            for (auto it = counts->begin(); it != counts->end(); ++it)
                detail.counts.append({toQString(it.key()), f::integer(*counts, it.key().c_str(), 0)});
        }
        if (const Json* missing = f::member(*report, "missing_from_file")) {
            if (!missing->is_array()) throw f::listError("missing_from_file");
            detail.missingFromFileCount = qint64(missing->size());
        }
        detail.nameMismatches = f::optionalStrictInteger(*report, "name_mismatches").value_or(0);
    }
    detail.entries = f::objects<RosterEntryRow>(json, "entries", RosterEntryRow::fromJson);
    return detail;
}

}  // namespace nuvra::attendance
