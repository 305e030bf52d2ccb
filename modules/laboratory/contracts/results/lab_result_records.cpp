#include "modules/laboratory/contracts/results/lab_result_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

namespace nuvra::lab {

namespace {

Json textOrNull(const std::optional<QString>& value) { return value ? textJson(*value) : Json(nullptr); }

template <typename Field, typename Given>
void replaceIfGiven(Field& field, const std::optional<Given>& given) {
    if (given) field = *given;
}

}  // namespace

LabResultValueDTO LabResultValueDTO::fromJson(const Json& json) {
    LabResultValueDTO value;
    value.parameterCode = text(json, "parameter_code");
    value.valueType = text(json, "value_type", value.valueType);
    value.numericValue = strictReal(json, "numeric_value");
    value.textValue = optionalText(json, "text_value");
    value.unitCode = optionalText(json, "unit_code");
    value.evaluationStatus = LabEvaluationStatus::fromWireString(optionalText(json, "evaluation_status"));
    value.referenceRangeSummary = optionalText(json, "reference_range_summary");
    return value;
}

Json LabResultValueDTO::toJson() const {
    Json out = Json::object();
    out["parameter_code"] = textJson(parameterCode);
    out["value_type"] = textJson(valueType);
    out["numeric_value"] = numericValue ? Json(*numericValue) : Json(nullptr);
    out["text_value"] = textOrNull(textValue);
    out["unit_code"] = textOrNull(unitCode);
    out["evaluation_status"] = textJson(LabEvaluationStatus::toWireString(evaluationStatus));
    out["reference_range_summary"] = textOrNull(referenceRangeSummary);
    return out;
}

LabResultRevisionDTO LabResultRevisionDTO::fromJson(const Json& json) {
    LabResultRevisionDTO revision;
    revision.revisionNumber = numberCount(json, "revision_number", 1);
    revision.resultValues = recordList<LabResultValueDTO>(json, "result_values", ListRule::strict, &LabResultValueDTO::fromJson);
    revision.authorUserId = text(json, "author_user_id");
    revision.reasonCode = optionalText(json, "reason_code");
    revision.notes = optionalText(json, "notes");
    revision.timestamp = text(json, "timestamp");
    return revision;
}

Json LabResultRevisionDTO::toJson() const {
    Json out = Json::object();
    out["revision_number"] = revisionNumber;
    out["result_values"] = recordsJson(resultValues);
    out["author_user_id"] = textJson(authorUserId);
    out["reason_code"] = textOrNull(reasonCode);
    out["notes"] = textOrNull(notes);
    out["timestamp"] = textJson(timestamp);
    return out;
}

LabResultSetDTO LabResultSetDTO::fromJson(const Json& json) {
    LabResultSetDTO set;
    set.id = firstText(json, {"id", "uuid"}).value_or(QString());
    set.workItemId = firstText(json, {"work_item_id", "work_item_uuid"}).value_or(QString());
    set.laboratoryTestUuid = firstText(json, {"laboratory_test_uuid", "laboratory_test_id"});
    set.status = LabResultStatus::fromWireString(optionalText(json, "status"));
    set.currentRevisionNumber = numberCount(json, "current_revision_number", 1);
    set.revisions = recordList<LabResultRevisionDTO>(json, "revisions", ListRule::strict, &LabResultRevisionDTO::fromJson);
    set.verifierUserId = optionalText(json, "verifier_user_id");
    set.approverUserId = optionalText(json, "approver_user_id");
    set.sampleBarcode = optionalText(json, "sample_barcode");
    set.testDefinitionId = optionalText(json, "test_definition_id");
    set.stageCode = optionalText(json, "stage_code");
    set.stageNameAr = optionalText(json, "stage_name_ar");
    set.stageNameEn = optionalText(json, "stage_name_en");
    set.scheduledAt = optionalText(json, "scheduled_at");
    set.dueAt = optionalText(json, "due_at");
    set.workItemStatus = optionalText(json, "work_item_status");
    set.createdAt = firstText(json, {"created_at", "created_date"});
    set.laboratoryTestCode = optionalText(json, "laboratory_test_code");
    set.testNameAr = optionalText(json, "test_name_ar");
    set.testNameEn = optionalText(json, "test_name_en");
    set.requestNumber = optionalText(json, "request_number");
    set.projectName = optionalText(json, "project_name");
    set.projectCode = optionalText(json, "project_code");
    set.sampleCodes = textList(json, "sample_codes", ListRule::strict);
    set.overallEvaluation = optionalText(json, "overall_evaluation");
    set.primaryResultSummary = optionalText(json, "primary_result_summary");
    set.enteredByName = optionalText(json, "entered_by_name");
    set.enteredAt = optionalText(json, "entered_at");
    set.verifiedByName = optionalText(json, "verified_by_name");
    set.verifiedAt = optionalText(json, "verified_at");
    set.approvedByName = optionalText(json, "approved_by_name");
    set.approvedAt = optionalText(json, "approved_at");
    set.reportabilityState = optionalText(json, "reportability_state");
    set.reportAction = optionalText(json, "report_action");
    set.reportIsOutdated = trueOnly(json, "report_is_outdated");
    set.reportOutdatedReason = optionalText(json, "report_outdated_reason");
    set.documentUuid = optionalText(json, "document_uuid");
    set.documentCode = optionalText(json, "document_code");
    set.pdfFileUuid = optionalText(json, "pdf_file_uuid");
    return set;
}

Json LabResultSetDTO::toJson() const {
    Json out = Json::object();
    out["id"] = textJson(id);
    out["work_item_id"] = textJson(workItemId);
    out["status"] = textJson(LabResultStatus::toWireString(status));
    out["current_revision_number"] = currentRevisionNumber;
    out["revisions"] = recordsJson(revisions);
    putIfSet(out, "verifier_user_id", verifierUserId);
    putIfSet(out, "approver_user_id", approverUserId);
    putIfSet(out, "sample_barcode", sampleBarcode);
    putIfSet(out, "test_definition_id", testDefinitionId);
    putIfSet(out, "stage_code", stageCode);
    putIfSet(out, "stage_name_ar", stageNameAr);
    putIfSet(out, "stage_name_en", stageNameEn);
    putIfSet(out, "scheduled_at", scheduledAt);
    putIfSet(out, "due_at", dueAt);
    putIfSet(out, "work_item_status", workItemStatus);
    putIfSet(out, "created_at", createdAt);
    return out;
}

LabResultSetDTO LabResultSetDTO::copyWith(const LabResultSetChanges& changes) const {
    LabResultSetDTO copy = *this;
    replaceIfGiven(copy.id, changes.id);
    replaceIfGiven(copy.status, changes.status);
    replaceIfGiven(copy.approverUserId, changes.approverUserId);
    replaceIfGiven(copy.enteredByName, changes.enteredByName);
    replaceIfGiven(copy.approvedByName, changes.approvedByName);
    replaceIfGiven(copy.approvedAt, changes.approvedAt);
    return copy;
}

}  // namespace nuvra::lab
