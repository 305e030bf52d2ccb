/*
 * Reads and writes one stage of a laboratory test through a single field table that ties each JSON
 * key to a member and a reading rule. fromJson and toJson both hand this table to the shared
 * record helpers, so the two directions use the same keys. The one value worked out here is
 * whether the stage still waits for its anchor, taken from the raw milestone object.
 */
#include "modules/laboratory/contracts/tests/lab_test_work_item_dto.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

namespace nuvra::lab {

namespace {

using WorkItem = LabTestWorkItemDTO;
// A new member needs an entry here, or it is neither read nor written. The rule decides how bad
// input is treated: "offset_value" has to be a number when it is given, or reading throws, while
// the lists of actions and reminders use lenient rules. An absent or unlisted "status" comes out
// as pending, which is both the parser's fallback and the member's default. Reminders and the
// milestone stay raw JSON, so their inner keys are not checked here.
constexpr auto kWorkItemFields =
    jsonFields(jsonField("id", &WorkItem::id, fieldrule::text), jsonField("uuid", &WorkItem::uuid, fieldrule::text),
               jsonField("sample_barcode", &WorkItem::sampleBarcode, fieldrule::optionalText),
               jsonField("sample_type_code", &WorkItem::sampleTypeCode, fieldrule::optionalText),
               jsonField("test_version_uuid", &WorkItem::testVersionUuid, fieldrule::optionalText),
               jsonField("test_definition_id", &WorkItem::testDefinitionId, fieldrule::optionalText),
               jsonField("laboratory_test_code", &WorkItem::laboratoryTestCode, fieldrule::optionalText),
               jsonField("test_name_ar", &WorkItem::testNameAr, fieldrule::optionalText),
               jsonField("test_name_en", &WorkItem::testNameEn, fieldrule::optionalText),
               jsonField("stage_code", &WorkItem::stageCode, fieldrule::text),
               jsonField("stage_name_ar", &WorkItem::stageNameAr, fieldrule::optionalText),
               jsonField("stage_name_en", &WorkItem::stageNameEn, fieldrule::optionalText),
               jsonField("offset_value", &WorkItem::offsetValue, fieldrule::numberCount),
               jsonField("offset_unit", &WorkItem::offsetUnit, fieldrule::text),
               jsonField("offset_from", &WorkItem::offsetFrom, fieldrule::text),
               jsonField("scheduled_at", &WorkItem::scheduledAt, fieldrule::optionalText),
               jsonField("due_at", &WorkItem::dueAt, fieldrule::optionalText),
               jsonField("started_at", &WorkItem::startedAt, fieldrule::optionalText),
               jsonField("measured_at", &WorkItem::measuredAt, fieldrule::optionalText),
               jsonField("status", &WorkItem::status, fieldrule::wireEnum<LabWorkItemStatus>),
               jsonField("priority", &WorkItem::priority, fieldrule::optionalText),
               jsonField("notes", &WorkItem::notes, fieldrule::optionalText),
               jsonField("assigned_analyst_id", &WorkItem::assignedAnalystId, fieldrule::optionalText),
               jsonField("assigned_workgroup_id", &WorkItem::assignedWorkgroupId, fieldrule::optionalText),
               jsonField("instrument_asset_id", &WorkItem::instrumentAssetId, fieldrule::optionalText),
               jsonField("allowed_actions", &WorkItem::allowedActions, fieldrule::lenientTextList),
               jsonField("is_assigned_to_my_team", &WorkItem::isAssignedToMyTeam, fieldrule::trueOnly),
               jsonField("is_claimed_by_me", &WorkItem::isClaimedByMe, fieldrule::trueOnly),
               jsonField("reminder_configs", &WorkItem::reminderConfigs, fieldrule::lenientObjects),
               jsonField("milestone", &WorkItem::milestone, fieldrule::optionalObject),
               jsonField("completed_at", &WorkItem::completedAt, fieldrule::optionalText),
               jsonField("is_overdue", &WorkItem::isOverdue, fieldrule::trueOnly),
               jsonField("next_reminder_at", &WorkItem::nextReminderAt, fieldrule::optionalText),
               jsonField("created_at", &WorkItem::createdAt, fieldrule::text));

}  // namespace

// The record is returned by value, so when a rule throws the caller gets no half-filled item.
LabTestWorkItemDTO LabTestWorkItemDTO::fromJson(const Json& json) {
    return readRecord<LabTestWorkItemDTO>(json, kWorkItemFields);
}

// Status goes out as its wire text, so a stage that came in as "INPROGRESS" is written as
// "IN_PROGRESS".
Json LabTestWorkItemDTO::toJson() const { return writeRecord(*this, kWorkItemFields); }

// The milestone has to be tested first, since dereferencing an empty optional is undefined. A
// stage without one is not waiting; with the milestone {"waiting_for_anchor":true} the answer is
// true. The flag is looked up on each call and so follows changes to the milestone.
bool LabTestWorkItemDTO::waitingForAnchor() const { return milestone && trueOnly(*milestone, "waiting_for_anchor"); }

}  // namespace nuvra::lab
