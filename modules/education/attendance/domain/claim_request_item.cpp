#include "modules/education/attendance/domain/claim_request_item.h"

#include "modules/education/attendance/domain/record_fields.h"

namespace nuvra::attendance {

namespace {

namespace claimrule = recordfields::fieldrule;

using ClaimRequest = ClaimRequestItem;
constexpr auto kClaimRequestFields =
    jsonFields(jsonField("id", &ClaimRequest::id, claimrule::text), jsonField("status", &ClaimRequest::status, claimrule::text),
               jsonField("is_new_student", &ClaimRequest::isNewStudent, claimrule::flag),
               jsonField("student_number", &ClaimRequest::studentNumber, claimrule::text),
               jsonField("student_name", &ClaimRequest::studentName, claimrule::text),
               jsonField("stage", &ClaimRequest::stage, claimrule::optionalInteger),
               jsonField("study_type", &ClaimRequest::studyType, claimrule::text),
               jsonField("group_code", &ClaimRequest::groupCode, claimrule::text),
               jsonField("facility_name", &ClaimRequest::facilityName, claimrule::text),
               jsonField("requester_username", &ClaimRequest::requesterUsername, claimrule::text),
               jsonField("requester_email", &ClaimRequest::requesterEmail, claimrule::text),
               jsonField("decision_note", &ClaimRequest::decisionNote, claimrule::text));

}  // namespace

ClaimRequestItem ClaimRequestItem::fromJson(const Json& json) {
    ClaimRequestItem item;
    // A request read from the wire has these where a blank one has none.
    item.status = QStringLiteral("PENDING");
    item.studyType = QStringLiteral("MORNING");
    readJsonFields(json, item, kClaimRequestFields);
    return item;
}

}  // namespace nuvra::attendance
