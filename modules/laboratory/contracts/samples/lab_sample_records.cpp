#include "modules/laboratory/contracts/samples/lab_sample_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <QRegularExpression>

namespace nuvra::lab {

namespace {

template <typename T>
std::optional<T> orElse(std::optional<T> first, std::optional<T> second) {
    return first ? first : second;
}

bool usableName(const QString& name) { return !name.isEmpty() && name != QLatin1String("-"); }

bool usableFacilityText(const std::optional<QString>& text) { return text && !text->isEmpty() && !LabSampleDTO::isUuid(text); }

std::optional<Json> dispositionOf(const Json& json) {
    const Json* member = findMember(json, "disposition");
    if (member == nullptr) return std::nullopt;
    if (!member->is_object()) throw LabRecordReadError("disposition must be an object");
    return *member;
}

Json textOrNull(const std::optional<QString>& value) { return value ? textJson(*value) : Json(nullptr); }

}  // namespace

LabSampleAllocationDTO LabSampleAllocationDTO::fromJson(const Json& json) {
    LabSampleAllocationDTO allocation;
    allocation.uuid = text(json, "uuid");
    allocation.requestUuid = text(json, "request_uuid");
    allocation.requestNumber = text(json, "request_number", allocation.requestNumber);
    allocation.projectName = optionalText(json, "project_name");
    allocation.customerName = optionalText(json, "customer_name");
    allocation.requestItemId = optionalIntegerFromText(json, "request_item_id");
    allocation.status = text(json, "status", allocation.status);
    allocation.allocatedAt = optionalText(json, "allocated_at");
    allocation.laboratoryTestCode = text(json, "laboratory_test_code", allocation.laboratoryTestCode);
    allocation.testNameAr = text(json, "test_name_ar", allocation.testNameAr);
    allocation.testNameEn = text(json, "test_name_en", allocation.testNameEn);
    allocation.laboratoryTestStatus = text(json, "laboratory_test_status", allocation.laboratoryTestStatus);
    return allocation;
}

Json LabSampleAllocationDTO::toJson() const {
    Json out = Json::object();
    out["uuid"] = textJson(uuid);
    out["request_uuid"] = textJson(requestUuid);
    out["request_number"] = textJson(requestNumber);
    putIfSet(out, "project_name", projectName);
    putIfSet(out, "customer_name", customerName);
    if (requestItemId) out["request_item_id"] = *requestItemId;
    out["status"] = textJson(status);
    putIfSet(out, "allocated_at", allocatedAt);
    out["laboratory_test_code"] = textJson(laboratoryTestCode);
    out["test_name_ar"] = textJson(testNameAr);
    out["test_name_en"] = textJson(testNameEn);
    out["laboratory_test_status"] = textJson(laboratoryTestStatus);
    return out;
}

QString LabSampleAllocationDTO::resolveDisplayName(const QString& languageCode) const {
    if (languageCode == QLatin1String("ar") && usableName(testNameAr)) return testNameAr;
    if (languageCode == QLatin1String("en") && usableName(testNameEn)) return testNameEn;
    if (usableName(testNameAr)) return testNameAr;
    if (usableName(testNameEn)) return testNameEn;
    return laboratoryTestCode;
}

LabCustodyLogDTO LabCustodyLogDTO::fromJson(const Json& json) {
    LabCustodyLogDTO log;
    log.id = text(json, "id");
    log.action = text(json, "action");
    log.actorUserId = text(json, "actor_user_id");
    log.actorDisplayName = optionalText(json, "actor_display_name");
    log.locationCode = optionalText(json, "location_code");
    log.notes = optionalText(json, "notes");
    log.timestamp = text(json, "timestamp");
    log.entryHash = optionalText(json, "entry_hash");
    return log;
}

Json LabCustodyLogDTO::toJson() const {
    Json out = Json::object();
    if (!id.isEmpty()) out["id"] = textJson(id);
    out["action"] = textJson(action);
    out["actor_user_id"] = textJson(actorUserId);
    putIfSet(out, "actor_display_name", actorDisplayName);
    putIfSet(out, "location_code", locationCode);
    putIfSet(out, "notes", notes);
    out["timestamp"] = textJson(timestamp);
    putIfSet(out, "entry_hash", entryHash);
    return out;
}

LabSampleDTO LabSampleDTO::fromJson(const Json& json) {
    LabSampleDTO sample;
    sample.allocations =
        recordList<LabSampleAllocationDTO>(json, "allocations", ListRule::strict, LabSampleAllocationDTO::fromJson);
    const LabSampleAllocationDTO* first = sample.allocations.empty() ? nullptr : &sample.allocations.front();
    sample.uuid = firstText(json, {"uuid", "id"}).value_or(QString());
    sample.barcode = text(json, "barcode");
    sample.requestUuid = firstText(json, {"request_uuid", "request_id"}).value_or(first ? first->requestUuid : QString());
    sample.requestNumber =
        orElse(optionalText(json, "request_number"), first ? std::optional(first->requestNumber) : std::nullopt);
    sample.requesterDisplayName = orElse(firstText(json, {"requester_display_name", "requesting_facility_name"}),
                                         first ? first->customerName : std::nullopt);
    sample.requestingFacilityName = orElse(optionalText(json, "requesting_facility_name"), sample.requesterDisplayName);
    sample.projectName = orElse(optionalText(json, "project_name"), first ? first->projectName : std::nullopt);
    sample.receivingFacilityName = optionalText(json, "receiving_facility_name");
    sample.receivingFacilityCode = optionalText(json, "receiving_facility_code");
    sample.receivedByDisplayName = optionalText(json, "received_by_display_name");
    sample.sampleTypeCode = text(json, "sample_type_code");
    sample.containerTypeCode = text(json, "container_type_code");
    sample.storageConditionCode = optionalText(json, "storage_condition_code");
    sample.status = LabSampleStatus::fromWireString(optionalText(json, "status"));
    sample.collectedAt = optionalText(json, "collected_at");
    sample.receivedAt = optionalText(json, "received_at");
    sample.facilityId = optionalText(json, "facility_id");
    sample.tenantId = optionalText(json, "tenant_id");
    sample.sourceCollectionTaskUuid = optionalText(json, "source_collection_task_uuid");
    sample.sourceCollectionTaskNumber = optionalText(json, "source_collection_task_number");
    sample.testingState = optionalText(json, "testing_state");
    sample.disposition = dispositionOf(json);
    sample.custodyLogs = recordList<LabCustodyLogDTO>(json, "custody_logs", ListRule::strict, LabCustodyLogDTO::fromJson);
    return sample;
}

Json LabSampleDTO::toJson() const {
    Json out = Json::object();
    out["id"] = textJson(uuid);
    out["barcode"] = textJson(barcode);
    out["request_id"] = textJson(requestUuid);
    if (requestNumber && !requestNumber->isEmpty() && *requestNumber != QLatin1String("-")) {
        out["request_number"] = textJson(*requestNumber);
    }
    putIfSet(out, "requester_display_name", requesterDisplayName);
    putIfSet(out, "requesting_facility_name", requestingFacilityName);
    putIfSet(out, "project_name", projectName);
    putIfSet(out, "receiving_facility_name", receivingFacilityName);
    putIfSet(out, "received_by_display_name", receivedByDisplayName);
    out["sample_type_code"] = textJson(sampleTypeCode);
    out["container_type_code"] = textJson(containerTypeCode);
    out["storage_condition_code"] = textOrNull(storageConditionCode);
    out["status"] = textJson(LabSampleStatus::toWireString(status));
    out["collected_at"] = textOrNull(collectedAt);
    out["received_at"] = textOrNull(receivedAt);
    putIfSet(out, "facility_id", facilityId);
    putIfSet(out, "tenant_id", tenantId);
    putIfSet(out, "source_collection_task_uuid", sourceCollectionTaskUuid);
    putIfSet(out, "source_collection_task_number", sourceCollectionTaskNumber);
    putIfSet(out, "testing_state", testingState);
    if (disposition) out["disposition"] = *disposition;
    if (!allocations.empty()) out["allocations"] = recordsJson(allocations);
    out["custody_logs"] = recordsJson(custodyLogs);
    return out;
}

bool LabSampleDTO::isUuid(const std::optional<QString>& text) {
    static const QRegularExpression _uuidRegex(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    if (!text || text->trimmed().isEmpty()) return false;
    return _uuidRegex.match(text->trimmed()).hasMatch();
}

QString LabSampleDTO::displayRequestNumber() const {
    if (requestNumber && !requestNumber->isEmpty() && *requestNumber != QLatin1String("-") && !isUuid(requestNumber)) {
        return *requestNumber;
    }
    return QStringLiteral("-");
}

QString LabSampleDTO::dispositionType() const {
    if (!disposition) return QStringLiteral("NONE");
    const auto type = optionalText(*disposition, "disposition_type");
    return type ? type->toUpper() : QStringLiteral("NONE");
}

std::optional<QString> LabSampleDTO::receivingFacilityDisplayName() const {
    const bool name = usableFacilityText(receivingFacilityName);
    const bool code = usableFacilityText(receivingFacilityCode);
    if (name && code) return *receivingFacilityName + QStringLiteral(" \u2022 ") + *receivingFacilityCode;
    if (name) return receivingFacilityName;
    if (code) return receivingFacilityCode;
    return std::nullopt;
}

TaskRequestItemDTO TaskRequestItemDTO::fromJson(const Json& json) {
    TaskRequestItemDTO item;
    item.requestItemUuid = text(json, "request_item_uuid");
    item.testDefinitionCode = text(json, "test_definition_code");
    item.testNameAr = text(json, "test_name_ar");
    item.testNameEn = text(json, "test_name_en");
    item.expectedSamplesCount = numberCount(json, "expected_samples_count", 1);
    item.receivedSamplesCount = numberCount(json, "received_samples_count", 0);
    item.remainingSamplesCount = numberCount(json, "remaining_samples_count", 0);
    item.laboratoryTestUuid = optionalText(json, "laboratory_test_uuid");
    item.canAllocate = trueOnly(json, "can_allocate");
    return item;
}

Json TaskRequestItemDTO::toJson() const {
    Json out = Json::object();
    out["request_item_uuid"] = textJson(requestItemUuid);
    out["test_definition_code"] = textJson(testDefinitionCode);
    out["test_name_ar"] = textJson(testNameAr);
    out["test_name_en"] = textJson(testNameEn);
    out["expected_samples_count"] = expectedSamplesCount;
    out["received_samples_count"] = receivedSamplesCount;
    out["remaining_samples_count"] = remainingSamplesCount;
    putIfSet(out, "laboratory_test_uuid", laboratoryTestUuid);
    out["can_allocate"] = canAllocate;
    return out;
}

QString TaskRequestItemDTO::getLocalizedName(const QString& languageCode) const {
    const QString& name = languageCode == QLatin1String("en") ? testNameEn : testNameAr;
    return name.isEmpty() ? testDefinitionCode : name;
}

FieldCollectionReceptionTaskDTO FieldCollectionReceptionTaskDTO::fromJson(const Json& json) {
    FieldCollectionReceptionTaskDTO task;
    task.taskUuid = text(json, "task_uuid");
    task.taskNumber = text(json, "task_number");
    task.status = text(json, "status");
    task.requestUuid = optionalText(json, "request_uuid");
    task.requestNumber = text(json, "request_number", task.requestNumber);
    task.projectName = optionalText(json, "project_name");
    task.customerOrganizationName = optionalText(json, "customer_organization_name");
    task.expectedSamplesCount = numberCount(json, "expected_samples_count", 1);
    task.receivedSamplesCount = numberCount(json, "received_samples_count", 0);
    task.remainingSamplesCount = numberCount(json, "remaining_samples_count", 0);
    task.canReceive = trueOnly(json, "can_receive");
    task.scheduledDate = optionalText(json, "scheduled_date");
    task.locationAddress = text(json, "location_address");
    task.items = recordList<TaskRequestItemDTO>(json, "items", ListRule::lenient, TaskRequestItemDTO::fromJson);
    return task;
}

Json FieldCollectionReceptionTaskDTO::toJson() const {
    Json out = Json::object();
    out["task_uuid"] = textJson(taskUuid);
    out["task_number"] = textJson(taskNumber);
    out["status"] = textJson(status);
    putIfSet(out, "request_uuid", requestUuid);
    out["request_number"] = textJson(requestNumber);
    putIfSet(out, "project_name", projectName);
    putIfSet(out, "customer_organization_name", customerOrganizationName);
    out["expected_samples_count"] = expectedSamplesCount;
    out["received_samples_count"] = receivedSamplesCount;
    out["remaining_samples_count"] = remainingSamplesCount;
    out["can_receive"] = canReceive;
    putIfSet(out, "scheduled_date", scheduledDate);
    out["location_address"] = textJson(locationAddress);
    out["items"] = recordsJson(items);
    return out;
}

Json DirectSampleIntakeCommandDTO::toJson() const {
    Json out = Json::object();
    out["facility_id"] = textJson(facilityId);
    out["request_uuid"] = textJson(requestUuid);
    out["sample_count"] = sampleCount;
    out["request_item_uuids"] = textListJson(requestItemUuids);
    out["sample_type_code"] = textJson(sampleTypeCode);
    out["container_type_code"] = textJson(containerTypeCode);
    if (storageConditionCode && !storageConditionCode->isEmpty()) {
        out["storage_condition_code"] = textJson(*storageConditionCode);
    }
    if (locationCode && !locationCode->isEmpty()) out["location_code"] = textJson(*locationCode);
    putIfSet(out, "source_collection_task_uuid", sourceCollectionTaskUuid);
    return out;
}

LabSampleBulkAcceptResultDTO LabSampleBulkAcceptResultDTO::fromJson(const Json& json) {
    const Json* inner = findMember(json, "data");
    const Json& source = inner != nullptr && inner->is_object() ? *inner : json;
    numberCount(source, "skipped_count", 0);
    textList(source, "accepted_sample_uuids", ListRule::strict);
    textList(source, "skipped_sample_uuids", ListRule::strict);
    LabSampleBulkAcceptResultDTO result;
    result.acceptedCount = numberCount(source, "accepted_count", 0);
    return result;
}

std::optional<LabSampleDTO> LabSampleIntakeResult::sample() const {
    if (samples.empty()) return std::nullopt;
    return samples.front();
}

}  // namespace nuvra::lab
