#include "modules/education/attendance/domain/claim_request_item.h"

#include "modules/education/attendance/domain/record_fields.h"

namespace nuvra::attendance {

ClaimRequestItem ClaimRequestItem::fromJson(const Json& json) {
    namespace f = recordfields;
    ClaimRequestItem item;
    item.id = f::text(json, "id");
    item.status = f::text(json, "status", QStringLiteral("PENDING"));
    item.isNewStudent = f::flag(json, "is_new_student");
    item.studentNumber = f::text(json, "student_number");
    item.studentName = f::text(json, "student_name");
    item.stage = f::optionalInteger(json, "stage");
    item.studyType = f::text(json, "study_type", QStringLiteral("MORNING"));
    item.groupCode = f::text(json, "group_code");
    item.facilityName = f::text(json, "facility_name");
    item.requesterUsername = f::text(json, "requester_username");
    item.requesterEmail = f::text(json, "requester_email");
    item.decisionNote = f::text(json, "decision_note");
    return item;
}

}  // namespace nuvra::attendance
