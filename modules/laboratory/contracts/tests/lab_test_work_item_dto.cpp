#include "modules/laboratory/contracts/tests/lab_test_work_item_dto.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

namespace nuvra::lab {

LabTestWorkItemDTO LabTestWorkItemDTO::fromJson(const Json& json) {
    LabTestWorkItemDTO item;
    item.id = text(json, "id");
    item.uuid = text(json, "uuid");
    item.sampleBarcode = optionalText(json, "sample_barcode");
    item.sampleTypeCode = optionalText(json, "sample_type_code");
    item.testVersionUuid = optionalText(json, "test_version_uuid");
    item.testDefinitionId = optionalText(json, "test_definition_id");
    item.laboratoryTestCode = optionalText(json, "laboratory_test_code");
    item.testNameAr = optionalText(json, "test_name_ar");
    item.testNameEn = optionalText(json, "test_name_en");
    item.stageCode = text(json, "stage_code", item.stageCode);
    item.stageNameAr = optionalText(json, "stage_name_ar");
    item.stageNameEn = optionalText(json, "stage_name_en");
    item.offsetValue = numberCount(json, "offset_value", 0);
    item.offsetUnit = text(json, "offset_unit", item.offsetUnit);
    item.offsetFrom = text(json, "offset_from", item.offsetFrom);
    item.scheduledAt = optionalText(json, "scheduled_at");
    item.dueAt = optionalText(json, "due_at");
    item.startedAt = optionalText(json, "started_at");
    item.measuredAt = optionalText(json, "measured_at");
    item.status = LabWorkItemStatus::fromWireString(optionalText(json, "status"));
    item.priority = optionalText(json, "priority");
    item.notes = optionalText(json, "notes");
    item.assignedAnalystId = optionalText(json, "assigned_analyst_id");
    item.assignedWorkgroupId = optionalText(json, "assigned_workgroup_id");
    item.instrumentAssetId = optionalText(json, "instrument_asset_id");
    item.allowedActions = textList(json, "allowed_actions", ListRule::lenient);
    item.isAssignedToMyTeam = trueOnly(json, "is_assigned_to_my_team");
    item.isClaimedByMe = trueOnly(json, "is_claimed_by_me");
    item.reminderConfigs = objectList(json, "reminder_configs", ListRule::lenient);
    item.milestone = optionalObject(json, "milestone");
    item.completedAt = optionalText(json, "completed_at");
    item.isOverdue = trueOnly(json, "is_overdue");
    item.nextReminderAt = optionalText(json, "next_reminder_at");
    item.createdAt = text(json, "created_at");
    return item;
}

Json LabTestWorkItemDTO::toJson() const {
    Json out = Json::object();
    out["id"] = textJson(id);
    out["uuid"] = textJson(uuid);
    putIfSet(out, "sample_barcode", sampleBarcode);
    putIfSet(out, "sample_type_code", sampleTypeCode);
    putIfSet(out, "test_version_uuid", testVersionUuid);
    putIfSet(out, "test_definition_id", testDefinitionId);
    putIfSet(out, "laboratory_test_code", laboratoryTestCode);
    putIfSet(out, "test_name_ar", testNameAr);
    putIfSet(out, "test_name_en", testNameEn);
    out["stage_code"] = textJson(stageCode);
    putIfSet(out, "stage_name_ar", stageNameAr);
    putIfSet(out, "stage_name_en", stageNameEn);
    out["offset_value"] = offsetValue;
    out["offset_unit"] = textJson(offsetUnit);
    out["offset_from"] = textJson(offsetFrom);
    putIfSet(out, "scheduled_at", scheduledAt);
    putIfSet(out, "due_at", dueAt);
    putIfSet(out, "started_at", startedAt);
    putIfSet(out, "measured_at", measuredAt);
    out["status"] = textJson(LabWorkItemStatus::toWireString(status));
    putIfSet(out, "priority", priority);
    putIfSet(out, "notes", notes);
    putIfSet(out, "assigned_analyst_id", assignedAnalystId);
    putIfSet(out, "assigned_workgroup_id", assignedWorkgroupId);
    putIfSet(out, "instrument_asset_id", instrumentAssetId);
    out["allowed_actions"] = textListJson(allowedActions);
    out["is_assigned_to_my_team"] = isAssignedToMyTeam;
    out["is_claimed_by_me"] = isClaimedByMe;
    if (!reminderConfigs.empty()) out["reminder_configs"] = Json(reminderConfigs);
    if (milestone) out["milestone"] = *milestone;
    putIfSet(out, "completed_at", completedAt);
    out["is_overdue"] = isOverdue;
    putIfSet(out, "next_reminder_at", nextReminderAt);
    out["created_at"] = textJson(createdAt);
    return out;
}

bool LabTestWorkItemDTO::waitingForAnchor() const { return milestone && trueOnly(*milestone, "waiting_for_anchor"); }

}  // namespace nuvra::lab
