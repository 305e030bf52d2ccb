/*
 * Reads a session history record strictly by kind but leniently by presence, and maps its status
 * to a badge and a label key.
 */
#include "modules/education/attendance/presentation/student/student_session_history_row.h"

#include "modules/education/attendance/domain/record_fields.h"

namespace nuvra::attendance {

using namespace recordfields;

StudentSessionHistoryRow StudentSessionHistoryRow::fromJson(const Json& json) {
    requireObject(json, "a session history row");
    // Neither confidence nor reasons is kept in the row. They are checked so that a member of the
    // wrong kind rejects the record, while an absent one passes.
    if (const Json* confidence = member(json, "confidence"); confidence && !confidence->is_number())
        throw elementError("confidence");
    if (const Json* reasons = member(json, "reasons"); reasons && !reasons->is_array()) throw listError("reasons");
    std::optional<SessionReview> review;
    // An explicit null means no review, just like an absent member.
    if (const Json* found = member(json, "review"); found && !found->is_null()) {
        requireObject(*found, "a session's review");
        review = SessionReview{text(*found, "case_id"), text(*found, "status"), text(*found, "question"), text(*found, "answer")};
    }
    return {text(json, "session_id"), dateTime(json, "starts_at"), text(json, "status", QStringLiteral("ABSENT")),
            text(json, "source"), std::move(review)};
}

// The last line catches ABSENT and also any status not listed, so an unknown value such as "LATE"
// shows as absent.
HistoryStatusLook historyStatusLookOf(const QString& status) {
    if (status == u"PRESENT") return {QStringLiteral("SUCCESS"), QStringLiteral("edu_stu_status_present")};
    if (status == u"EXCUSED") return {QStringLiteral("INFO"), QStringLiteral("edu_status_excused")};
    if (status == u"PENDING_REVIEW") return {QStringLiteral("WARNING"), QStringLiteral("edu_state_pending_review")};
    if (status == u"OPEN") return {QStringLiteral("INFO"), QStringLiteral("edu_stu_status_open")};
    return {QStringLiteral("DANGER"), QStringLiteral("edu_stu_status_absent")};
}

}  // namespace nuvra::attendance
