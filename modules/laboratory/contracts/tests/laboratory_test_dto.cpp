#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <QSet>

namespace nuvra::lab {

namespace {

std::optional<QDateTime> isoDateTime(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

std::optional<LabResultStatus::Value> optionalResultStatus(const Json& json, std::string_view key) {
    const auto wire = optionalText(json, key);
    if (!wire) return std::nullopt;
    return LabResultStatus::fromWireString(wire);
}

qint64 expectedCount(const Json& json) {
    if (auto integer = readInt(json, "expected_samples_count")) return *integer;
    const Json* snapshot = findMember(json, "expected_samples_count_snapshot");
    if (snapshot != nullptr && snapshot->is_number()) return numberCount(json, "expected_samples_count_snapshot", 1);
    return 1;
}

void putBoth(Json& out, const char* plain, const char* snapshot, const std::optional<QString>& value) {
    putIfSet(out, plain, value);
    putIfSet(out, snapshot, value);
}

template <typename T>
void replaceIfGiven(T& field, const std::optional<T>& change) {
    if (change) field = *change;
}

template <typename T>
void replaceIfGiven(std::optional<T>& field, const std::optional<T>& change) {
    if (change) field = change;
}

}  // namespace

LaboratoryTestDTO LaboratoryTestDTO::fromJson(const Json& json) {
    LaboratoryTestDTO test;
    test.id = firstText(json, {"uuid", "id"}).value_or(QString());
    test.laboratoryTestCode = text(json, "laboratory_test_code");
    test.requestNumber = text(json, "request_number");
    test.testDefinitionCode =
        firstText(json, {"test_definition_code", "test_definition_code_snapshot", "test_definition_id"}).value_or(QString());
    test.testNameAr = firstText(json, {"test_name_ar", "test_name_ar_snapshot"});
    test.testNameEn = firstText(json, {"test_name_en", "test_name_en_snapshot"});
    test.projectName = firstText(json, {"project_name", "project_name_snapshot"});
    test.status = LabTestStatus::fromWireString(optionalText(json, "status"));
    test.startedAt = isoDateTime(optionalText(json, "started_at"));
    test.startedByDisplayName = firstText(json, {"started_by_display_name", "started_by_user_id", "started_by"});
    test.completedAt = isoDateTime(optionalText(json, "completed_at"));
    test.completedByDisplayName = firstText(json, {"completed_by_display_name", "completed_by_user_id", "completed_by"});
    test.expectedSamplesCount = expectedCount(json);
    test.usableSamplesCount = numberCount(json, "usable_samples_count", 0);
    test.sampleBarcodes = textList(json, "sample_barcodes", ListRule::lenient);
    test.resultStatus = optionalResultStatus(json, "result_status");
    test.resultSetUuid = optionalText(json, "result_set_uuid");
    test.resultSetStatus = optionalResultStatus(json, "result_set_status");
    test.isReportingReady = trueOnly(json, "is_reporting_ready");
    test.createdAt = optionalText(json, "created_at");
    test.approvedAt = optionalText(json, "approved_at");
    test.testVersionNumber = optionalText(json, "test_version_number");
    test.projectPartCode = optionalText(json, "project_part_code");
    test.incomingReferenceNumber = optionalText(json, "incoming_reference_number");
    test.incomingReferenceDate = optionalText(json, "incoming_reference_date");
    test.stages = recordList<LabTestWorkItemDTO>(json, "stages", ListRule::lenient, LabTestWorkItemDTO::fromJson);
    if (const auto turnaround = optionalObject(json, "turnaround")) {
        if (findMember(*turnaround, "value") != nullptr) test.turnaroundValue = numberCount(*turnaround, "value", 0);
        test.turnaroundUnit = optionalText(*turnaround, "unit");
    }
    test.dueAt = optionalText(json, "due_at");
    return test;
}

Json LaboratoryTestDTO::toJson() const {
    Json out = Json::object();
    out["uuid"] = textJson(id);
    out["laboratory_test_code"] = textJson(laboratoryTestCode);
    out["request_number"] = textJson(requestNumber);
    out["test_definition_code"] = textJson(testDefinitionCode);
    out["test_definition_code_snapshot"] = textJson(testDefinitionCode);
    putBoth(out, "test_name_ar", "test_name_ar_snapshot", testNameAr);
    putBoth(out, "test_name_en", "test_name_en_snapshot", testNameEn);
    putBoth(out, "project_name", "project_name_snapshot", projectName);
    out["status"] = textJson(LabTestStatus::toWireString(status));
    if (startedAt) out["started_at"] = textJson(startedAt->toString(Qt::ISODateWithMs));
    putIfSet(out, "started_by_display_name", startedByDisplayName);
    if (completedAt) out["completed_at"] = textJson(completedAt->toString(Qt::ISODateWithMs));
    putIfSet(out, "completed_by_display_name", completedByDisplayName);
    out["expected_samples_count"] = expectedSamplesCount;
    out["expected_samples_count_snapshot"] = expectedSamplesCount;
    out["sample_barcodes"] = textListJson(sampleBarcodes);
    if (resultStatus) out["result_status"] = textJson(LabResultStatus::toWireString(*resultStatus));
    out["is_reporting_ready"] = isReportingReady;
    putIfSet(out, "created_at", createdAt);
    putIfSet(out, "approved_at", approvedAt);
    putIfSet(out, "test_version_number", testVersionNumber);
    putIfSet(out, "project_part_code", projectPartCode);
    putIfSet(out, "incoming_reference_number", incomingReferenceNumber);
    putIfSet(out, "incoming_reference_date", incomingReferenceDate);
    if (!stages.empty()) out["stages"] = recordsJson(stages);
    if (turnaroundValue) {
        Json turnaround = Json::object();
        turnaround["value"] = *turnaroundValue;
        putIfSet(turnaround, "unit", turnaroundUnit);
        out["turnaround"] = turnaround;
    }
    putIfSet(out, "due_at", dueAt);
    return out;
}

LaboratoryTestDTO LaboratoryTestDTO::copyWith(const LaboratoryTestChanges& changes) const {
    LaboratoryTestDTO copy = *this;
    replaceIfGiven(copy.approvedAt, changes.approvedAt);
    replaceIfGiven(copy.dueAt, changes.dueAt);
    replaceIfGiven(copy.incomingReferenceDate, changes.incomingReferenceDate);
    replaceIfGiven(copy.incomingReferenceNumber, changes.incomingReferenceNumber);
    replaceIfGiven(copy.projectName, changes.projectName);
    replaceIfGiven(copy.projectPartCode, changes.projectPartCode);
    replaceIfGiven(copy.requestNumber, changes.requestNumber);
    replaceIfGiven(copy.sampleBarcodes, changes.sampleBarcodes);
    replaceIfGiven(copy.stages, changes.stages);
    replaceIfGiven(copy.startedAt, changes.startedAt);
    replaceIfGiven(copy.startedByDisplayName, changes.startedByDisplayName);
    replaceIfGiven(copy.status, changes.status);
    replaceIfGiven(copy.testVersionNumber, changes.testVersionNumber);
    replaceIfGiven(copy.turnaroundUnit, changes.turnaroundUnit);
    replaceIfGiven(copy.turnaroundValue, changes.turnaroundValue);
    return copy;
}

std::optional<QDateTime> LaboratoryTestDTO::dueAtDate() const { return isoDateTime(dueAt); }

bool LaboratoryTestDTO::isOverdue(const QDateTime& nowUtc) const {
    const auto due = dueAtDate();
    if (!due || status == LabTestStatus::completed || status == LabTestStatus::cancelled) return false;
    return nowUtc.toUTC() > due->toUTC();
}

bool LaboratoryTestDTO::isMultiStage() const {
    QSet<QString> codes;
    for (const auto& stage : stages) {
        if (stage.milestone) return true;
        codes.insert(stage.stageCode);
    }
    return codes.size() > 1;
}

}  // namespace nuvra::lab
