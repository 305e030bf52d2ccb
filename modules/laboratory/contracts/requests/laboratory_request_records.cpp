#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <QHash>

namespace nuvra::lab {

namespace {

SubjectReferenceDTO subjectOf(const Json& json) {
    if (const auto subject = optionalObject(json, "subject")) return SubjectReferenceDTO::fromJson(*subject);
    Json flat = Json::object();
    flat["subject_type"] = textJson(text(json, "subject_type", QStringLiteral("SPECIMEN")));
    flat["subject_id"] = textJson(text(json, "subject_id"));
    if (const Json* capability = findMember(json, "resolver_capability")) flat["resolver_capability"] = *capability;
    flat["metadata"] = objectOrEmpty(json, "subject_metadata");
    return SubjectReferenceDTO::fromJson(flat);
}

}  // namespace

SubjectReferenceDTO SubjectReferenceDTO::fromJson(const Json& json) {
    SubjectReferenceDTO subject;
    subject.subjectType = text(json, "subject_type");
    subject.subjectId = text(json, "subject_id");
    subject.resolverCapability = optionalText(json, "resolver_capability");
    subject.metadata = objectOrEmpty(json, "metadata");
    return subject;
}

Json SubjectReferenceDTO::toJson() const {
    Json out = Json::object();
    out["subject_type"] = textJson(subjectType);
    out["subject_id"] = textJson(subjectId);
    putIfSet(out, "resolver_capability", resolverCapability);
    out["metadata"] = metadata;
    return out;
}

LabRequestItemDTO LabRequestItemDTO::fromJson(const Json& json) {
    LabRequestItemDTO item;
    item.uuid = firstText(json, {"uuid", "request_item_uuid"});
    item.id = text(json, "id");
    if (item.uuid && !item.uuid->isEmpty()) item.id = *item.uuid;
    item.requestId = text(json, "request_id");
    item.testVersionUuid = firstText(json, {"test_version_uuid", "test_version_id"});
    item.testPanelId = optionalText(json, "test_panel_id");
    item.testNameAr = optionalText(json, "test_name_ar");
    item.testNameEn = optionalText(json, "test_name_en");
    item.laboratoryTestCode = optionalText(json, "laboratory_test_code");
    item.priority = text(json, "priority", item.priority);
    item.expectedSamplesCount = countFromText(json, "expected_samples_count", 1);
    item.notes = optionalText(json, "notes");
    return item;
}

Json LabRequestItemDTO::toJson() const {
    Json out = Json::object();
    out["id"] = textJson(id);
    out["request_id"] = textJson(requestId);
    putIfSet(out, "test_version_id", testVersionUuid);
    putIfSet(out, "test_panel_id", testPanelId);
    putIfSet(out, "test_name_ar", testNameAr);
    putIfSet(out, "test_name_en", testNameEn);
    putIfSet(out, "laboratory_test_code", laboratoryTestCode);
    out["priority"] = textJson(priority);
    out["expected_samples_count"] = expectedSamplesCount;
    putIfSet(out, "notes", notes);
    return out;
}

QString LabRequestItemDTO::itemUuid() const { return uuid && !uuid->isEmpty() ? *uuid : id; }

LaboratoryRequestDTO LaboratoryRequestDTO::fromJson(const Json& json) {
    LaboratoryRequestDTO request;
    request.id = firstText(json, {"id", "uuid"}).value_or(QString());
    request.requestNumber = text(json, "request_number");
    request.tenantId = text(json, "tenant_id");
    request.facilityId = text(json, "facility_id");
    request.facilityName = optionalText(json, "facility_name");
    request.facilityCode = optionalText(json, "facility_code");
    request.facilityLogoUrl = optionalText(json, "facility_logo_url");
    request.facilityLogoBase64 = optionalText(json, "facility_logo_base64");
    request.providerOrganizationId = optionalText(json, "provider_organization_id");
    request.customerOrganizationUuid = optionalText(json, "customer_organization_uuid");
    request.customerFacilityUuid = optionalText(json, "customer_facility_uuid");
    request.customerOrganizationName = text(json, "customer_organization_name");
    request.customerFacilityName = optionalText(json, "customer_facility_name");
    request.customerContactName = optionalText(json, "customer_contact_name");
    request.customerContactPhone = optionalText(json, "customer_contact_phone");
    request.customerContactEmail = optionalText(json, "customer_contact_email");
    request.requesterUserId = optionalText(json, "requester_user_id");
    request.requesterUserName = optionalText(json, "requester_user_name");
    request.sourceApplication = text(json, "source_application", request.sourceApplication);
    request.sourceProjectUuid = optionalText(json, "source_project_uuid");
    request.projectName = text(json, "project_name");
    request.projectNumber = optionalText(json, "project_number");
    request.projectAddress = optionalText(json, "project_address");
    request.projectComponent = optionalText(json, "project_component");
    request.projectPartCode = optionalText(json, "project_part_code");
    request.incomingReferenceNumber = optionalText(json, "incoming_reference_number");
    request.incomingReferenceDate = optionalText(json, "incoming_reference_date");
    request.incomingLetterAttachmentUuid = optionalText(json, "incoming_letter_attachment_uuid");
    request.specializationSnapshot = text(json, "specialization_snapshot", request.specializationSnapshot);
    request.dynamicFormSubmissionUuid = optionalText(json, "dynamic_form_submission_uuid");
    request.dynamicFormData = objectOrEmpty(json, "dynamic_form_data");
    request.workflowInstanceUuid = optionalText(json, "workflow_instance_uuid");
    request.sampleDeliveryMode = text(json, "sample_delivery_mode", request.sampleDeliveryMode);
    request.collectionVisits =
        recordList<CollectionVisitRequestDTO>(json, "collection_visits", ListRule::strict, CollectionVisitRequestDTO::fromJson);
    request.collectionTasks =
        recordList<SampleCollectionTaskDTO>(json, "collection_tasks", ListRule::strict, SampleCollectionTaskDTO::fromJson);
    request.subject = subjectOf(json);
    request.items = recordList<LabRequestItemDTO>(json, "items", ListRule::strict, LabRequestItemDTO::fromJson);
    request.tests = recordList<LaboratoryTestDTO>(json, "tests", ListRule::strict, LaboratoryTestDTO::fromJson);
    request.attachments = objectList(json, "attachments", ListRule::strict);
    request.intakeStatus = firstText(json, {"intake_status", "status"}).value_or(QStringLiteral("PENDING_APPROVAL"));
    request.processingStatus = text(json, "processing_status", request.processingStatus);
    request.createdAt = text(json, "created_at");
    return request;
}

Json LaboratoryRequestDTO::toJson() const {
    Json out = Json::object();
    out["id"] = textJson(id);
    out["request_number"] = textJson(requestNumber);
    out["tenant_id"] = textJson(tenantId);
    out["facility_id"] = textJson(facilityId);
    putIfSet(out, "facility_name", facilityName);
    putIfSet(out, "facility_code", facilityCode);
    putIfSet(out, "facility_logo_url", facilityLogoUrl);
    putIfSet(out, "facility_logo_base64", facilityLogoBase64);
    putIfSet(out, "provider_organization_id", providerOrganizationId);
    putIfSet(out, "customer_organization_uuid", customerOrganizationUuid);
    putIfSet(out, "customer_facility_uuid", customerFacilityUuid);
    out["customer_organization_name"] = textJson(customerOrganizationName);
    putIfSet(out, "customer_facility_name", customerFacilityName);
    putIfSet(out, "customer_contact_name", customerContactName);
    putIfSet(out, "customer_contact_phone", customerContactPhone);
    putIfSet(out, "customer_contact_email", customerContactEmail);
    out["source_application"] = textJson(sourceApplication);
    putIfSet(out, "source_project_uuid", sourceProjectUuid);
    out["project_name"] = textJson(projectName);
    putIfSet(out, "project_number", projectNumber);
    putIfSet(out, "project_address", projectAddress);
    putIfSet(out, "project_component", projectComponent);
    putIfSet(out, "project_part_code", projectPartCode);
    putIfSet(out, "incoming_reference_number", incomingReferenceNumber);
    putIfSet(out, "incoming_reference_date", incomingReferenceDate);
    putIfSet(out, "incoming_letter_attachment_uuid", incomingLetterAttachmentUuid);
    out["specialization_snapshot"] = textJson(specializationSnapshot);
    putIfSet(out, "dynamic_form_submission_uuid", dynamicFormSubmissionUuid);
    out["dynamic_form_data"] = dynamicFormData;
    putIfSet(out, "workflow_instance_uuid", workflowInstanceUuid);
    out["sample_delivery_mode"] = textJson(sampleDeliveryMode);
    out["collection_visits"] = recordsJson(collectionVisits);
    out["collection_tasks"] = recordsJson(collectionTasks);
    out["subject"] = subject.toJson();
    out["items"] = recordsJson(items);
    out["tests"] = recordsJson(tests);
    out["status"] = textJson(intakeStatus);
    out["intake_status"] = textJson(intakeStatus);
    out["processing_status"] = textJson(processingStatus);
    out["created_at"] = textJson(createdAt);
    return out;
}

LaboratoryRequestLookupDTO LaboratoryRequestLookupDTO::fromJson(const Json& json) {
    LaboratoryRequestLookupDTO row;
    row.requestUuid = text(json, "request_uuid");
    row.requestNumber = text(json, "request_number");
    row.projectDisplayName = text(json, "project_display_name");
    row.organizationDisplayName = text(json, "organization_display_name");
    row.testsCount = numberCount(json, "tests_count", 0);
    row.expectedSamplesCount = numberCount(json, "expected_samples_count", 1);
    row.receivedSamplesCount = numberCount(json, "received_samples_count", 0);
    row.remainingSamplesCount = numberCount(json, "remaining_samples_count", 0);
    row.canReceiveSample = trueOnly(json, "can_receive_sample");
    for (const QString& code : textList(json, "test_codes", ListRule::strict)) {
        if (!code.isEmpty()) row.testCodes.append(code);
    }
    return row;
}

Json LaboratoryRequestLookupDTO::toJson() const {
    Json out = Json::object();
    out["request_uuid"] = textJson(requestUuid);
    out["request_number"] = textJson(requestNumber);
    out["project_display_name"] = textJson(projectDisplayName);
    out["organization_display_name"] = textJson(organizationDisplayName);
    out["tests_count"] = testsCount;
    out["expected_samples_count"] = expectedSamplesCount;
    out["received_samples_count"] = receivedSamplesCount;
    out["remaining_samples_count"] = remainingSamplesCount;
    out["can_receive_sample"] = canReceiveSample;
    out["test_codes"] = textListJson(testCodes);
    return out;
}

size_t qHash(const LaboratoryRequestLookupDTO& row, size_t seed) {
    return qHashMulti(seed, row.requestUuid, row.requestNumber, row.projectDisplayName, row.organizationDisplayName,
                      row.testsCount, row.expectedSamplesCount, row.receivedSamplesCount, row.remainingSamplesCount,
                      row.canReceiveSample, row.testCodes.join(QChar(0x1f)));
}

LabExternalPartyDTO LabExternalPartyDTO::fromJson(const Json& json) { return {text(json, "uuid"), text(json, "name")}; }

LabRequestPrintData LabRequestPrintData::fromJson(const Json& json) {
    LabRequestPrintData data;
    if (const auto identity = optionalObject(json, "identity")) data.token = text(*identity, "token");
    data.samples = recordList<LabSampleDTO>(json, "samples", ListRule::strict, LabSampleDTO::fromJson);
    return data;
}

}  // namespace nuvra::lab
