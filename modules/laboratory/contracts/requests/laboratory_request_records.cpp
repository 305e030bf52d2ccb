/*
 * Reads laboratory requests, their items and subjects, lookup rows and print data from JSON, and
 * writes all but the print data and external parties back. Constant tables pair each wire key with
 * a member and a read rule, and the same table serves both directions, so a changed entry changes
 * reading and writing together. Keys with several spellings, or with a value derived from another
 * key, are handled by hand around the tables. Nested records go through their own readers, so one
 * bad list inside an item or a visit ends the read of the whole request.
 */
#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <QHash>

namespace nuvra::lab {

namespace {

// The subject object, else the subject's flat keys on the request.
SubjectReferenceDTO subjectOf(const Json& json, std::string_view key, const SubjectReferenceDTO&) {
    // A nested subject is taken as it stands: the flat keys are not consulted and no SPECIMEN
    // default applies. {"subject":{"subject_id":"S-2"}} therefore gives an empty subject type,
    // while a flat {"subject_id":"S-1"} gives SPECIMEN.
    if (const auto subject = optionalObject(json, key)) return SubjectReferenceDTO::fromJson(*subject);
    // The flat keys are gathered into an object shaped like a nested subject, so both forms pass
    // through the same reader and the same field rules.
    Json flat = Json::object();
    flat["subject_type"] = textJson(text(json, "subject_type", QStringLiteral("SPECIMEN")));
    flat["subject_id"] = textJson(text(json, "subject_id"));
    // Copied only when the key is there, and as raw JSON, which leaves the optional text rule in
    // kSubjectFields to decide what the value means.
    if (const Json* capability = findMember(json, "resolver_capability")) flat["resolver_capability"] = *capability;
    // The flat form keeps its metadata under "subject_metadata"; a request without it gets an
    // empty object.
    flat["metadata"] = objectOrEmpty(json, "subject_metadata");
    return SubjectReferenceDTO::fromJson(flat);
}

using Subject = SubjectReferenceDTO;
// Read by fromJson and written by toJson, so the flat object built in subjectOf must use exactly
// these keys or its values are lost.
constexpr auto kSubjectFields =
    jsonFields(jsonField("subject_type", &Subject::subjectType, fieldrule::text),
               jsonField("subject_id", &Subject::subjectId, fieldrule::text),
               jsonField("resolver_capability", &Subject::resolverCapability, fieldrule::optionalText),
               jsonField("metadata", &Subject::metadata, fieldrule::objectOrEmpty));

// After the ids and the test version, which have other keys to read from.
using Item = LabRequestItemDTO;
// The count accepts numeric text as well as numbers: "3" gives 3 and 2.9 gives 2, while "many"
// leaves the member's default of 1 instead of failing the read.
constexpr auto kItemFields =
    jsonFields(jsonField("test_panel_id", &Item::testPanelId, fieldrule::optionalText),
               jsonField("test_name_ar", &Item::testNameAr, fieldrule::optionalText),
               jsonField("test_name_en", &Item::testNameEn, fieldrule::optionalText),
               jsonField("laboratory_test_code", &Item::laboratoryTestCode, fieldrule::optionalText),
               jsonField("priority", &Item::priority, fieldrule::text),
               jsonField("expected_samples_count", &Item::expectedSamplesCount, fieldrule::countFromText),
               jsonField("notes", &Item::notes, fieldrule::optionalText));

// The requester is read, never written; the statuses are the request's own.
using Request = LaboratoryRequestDTO;
// The id is read from "id" first and from "uuid" when that is missing, but is written back as
// "id". The round-trip test compares dumped text, so entries should keep their order here and in
// the tables below.
constexpr auto kRequestFields = jsonFields(
    jsonField("id", &Request::id, fieldrule::firstText<"uuid">),
    jsonField("request_number", &Request::requestNumber, fieldrule::text),
    jsonField("tenant_id", &Request::tenantId, fieldrule::text), jsonField("facility_id", &Request::facilityId, fieldrule::text),
    jsonField("facility_name", &Request::facilityName, fieldrule::optionalText),
    jsonField("facility_code", &Request::facilityCode, fieldrule::optionalText),
    jsonField("facility_logo_url", &Request::facilityLogoUrl, fieldrule::optionalText),
    jsonField("facility_logo_base64", &Request::facilityLogoBase64, fieldrule::optionalText),
    jsonField("provider_organization_id", &Request::providerOrganizationId, fieldrule::optionalText),
    jsonField("customer_organization_uuid", &Request::customerOrganizationUuid, fieldrule::optionalText),
    jsonField("customer_facility_uuid", &Request::customerFacilityUuid, fieldrule::optionalText),
    jsonField("customer_organization_name", &Request::customerOrganizationName, fieldrule::text),
    jsonField("customer_facility_name", &Request::customerFacilityName, fieldrule::optionalText),
    jsonField("customer_contact_name", &Request::customerContactName, fieldrule::optionalText),
    jsonField("customer_contact_phone", &Request::customerContactPhone, fieldrule::optionalText),
    jsonField("customer_contact_email", &Request::customerContactEmail, fieldrule::optionalText));
// Kept apart from kRequestFields because toJson skips this table, which is all that holds the
// requester back from the output. Merging the two would start sending it.
constexpr auto kRequesterFields =
    jsonFields(jsonField("requester_user_id", &Request::requesterUserId, fieldrule::optionalText),
               jsonField("requester_user_name", &Request::requesterUserName, fieldrule::optionalText));
// The form data must end up as an object: a value such as [1] reads as an empty object and raises
// no error, unlike the strict lists in the next table.
constexpr auto kRequestSourceFields =
    jsonFields(jsonField("source_application", &Request::sourceApplication, fieldrule::text),
               jsonField("source_project_uuid", &Request::sourceProjectUuid, fieldrule::optionalText),
               jsonField("project_name", &Request::projectName, fieldrule::text),
               jsonField("project_number", &Request::projectNumber, fieldrule::optionalText),
               jsonField("project_address", &Request::projectAddress, fieldrule::optionalText),
               jsonField("project_component", &Request::projectComponent, fieldrule::optionalText),
               jsonField("project_part_code", &Request::projectPartCode, fieldrule::optionalText),
               jsonField("incoming_reference_number", &Request::incomingReferenceNumber, fieldrule::optionalText),
               jsonField("incoming_reference_date", &Request::incomingReferenceDate, fieldrule::optionalText),
               jsonField("incoming_letter_attachment_uuid", &Request::incomingLetterAttachmentUuid, fieldrule::optionalText),
               jsonField("specialization_snapshot", &Request::specializationSnapshot, fieldrule::text),
               jsonField("dynamic_form_submission_uuid", &Request::dynamicFormSubmissionUuid, fieldrule::optionalText),
               jsonField("dynamic_form_data", &Request::dynamicFormData, fieldrule::objectOrEmpty),
               jsonField("workflow_instance_uuid", &Request::workflowInstanceUuid, fieldrule::optionalText),
               jsonField("sample_delivery_mode", &Request::sampleDeliveryMode, fieldrule::text));
// A strict list fails the read when its key holds something other than a list of objects, yet null
// counts as no list given. The subject uses a function as its rule: it receives the whole request
// and not just the one value, which is how it can reach the flat keys.
constexpr auto kRequestLinkFields = jsonFields(
    jsonField("collection_visits", &Request::collectionVisits, fieldrule::records<CollectionVisitRequestDTO, ListRule::strict>),
    jsonField("collection_tasks", &Request::collectionTasks, fieldrule::records<SampleCollectionTaskDTO, ListRule::strict>),
    jsonField("subject", &Request::subject, subjectOf),
    jsonField("items", &Request::items, fieldrule::records<LabRequestItemDTO, ListRule::strict>),
    jsonField("tests", &Request::tests, fieldrule::records<LaboratoryTestDTO, ListRule::strict>));
// These keys have their own table because toJson puts the two status keys between the link fields
// and them.
constexpr auto kRequestTailFields = jsonFields(jsonField("processing_status", &Request::processingStatus, fieldrule::text),
                                               jsonField("created_at", &Request::createdAt, fieldrule::text));

// The test codes (empty ones dropped) follow on the wire.
using Lookup = LaboratoryRequestLookupDTO;
// The counts take JSON numbers only: 2.7 is cut to 2, but the text "2" raises LabRecordReadError.
// The flag is true for the JSON value true alone, so the text "true" reads as false.
constexpr auto kLookupFields =
    jsonFields(jsonField("request_uuid", &Lookup::requestUuid, fieldrule::text),
               jsonField("request_number", &Lookup::requestNumber, fieldrule::text),
               jsonField("project_display_name", &Lookup::projectDisplayName, fieldrule::text),
               jsonField("organization_display_name", &Lookup::organizationDisplayName, fieldrule::text),
               jsonField("tests_count", &Lookup::testsCount, fieldrule::numberCount),
               jsonField("expected_samples_count", &Lookup::expectedSamplesCount, fieldrule::numberCount),
               jsonField("received_samples_count", &Lookup::receivedSamplesCount, fieldrule::numberCount),
               jsonField("remaining_samples_count", &Lookup::remainingSamplesCount, fieldrule::numberCount),
               jsonField("can_receive_sample", &Lookup::canReceiveSample, fieldrule::trueOnly));

// The subject goes out as its own object.
struct RequestWriter : LabFieldWriter {
    using LabFieldWriter::operator();
    // Declaring this overload would hide the inherited ones, which the using line brings back; the
    // lists in kRequestLinkFields are written through those.
    void operator()(Json& out, const std::string& key, const SubjectReferenceDTO& value) const { out[key] = value.toJson(); }
};

}  // namespace

SubjectReferenceDTO SubjectReferenceDTO::fromJson(const Json& json) {
    return readRecord<SubjectReferenceDTO>(json, kSubjectFields);
}

Json SubjectReferenceDTO::toJson() const { return writeRecord(*this, kSubjectFields); }

// Settles the identity by hand first, then lets the table fill the remaining members, none of
// which touch the ids.
LabRequestItemDTO LabRequestItemDTO::fromJson(const Json& json) {
    LabRequestItemDTO item;
    item.uuid = firstText(json, {"uuid", "request_item_uuid"});
    item.id = text(json, "id");
    // A non-empty uuid replaces the id, so both name the same item afterwards. With
    // "request_item_uuid" of "ri" and an id of "7" the id becomes "ri"; with an empty uuid it
    // stays "7".
    if (item.uuid && !item.uuid->isEmpty()) item.id = *item.uuid;
    item.requestId = text(json, "request_id");
    item.testVersionUuid = firstText(json, {"test_version_uuid", "test_version_id"});
    readJsonFields(json, item, kItemFields);
    return item;
}

// The uuid has no key of its own in the output. For an item that came from fromJson the id already
// carries it, so itemUuid() gives the same answer after writing and reading again.
Json LabRequestItemDTO::toJson() const {
    Json out = Json::object();
    out["id"] = textJson(id);
    out["request_id"] = textJson(requestId);
    // Both version spellings are read, but the value goes out under "test_version_id" alone.
    putIfSet(out, "test_version_id", testVersionUuid);
    writeJsonFields(*this, out, kItemFields, LabFieldWriter{});
    return out;
}

// Matters for items filled in by hand, where the two members may differ: a non-empty uuid wins,
// and an unset or empty one falls back to the id.
QString LabRequestItemDTO::itemUuid() const { return uuid && !uuid->isEmpty() ? *uuid : id; }

LaboratoryRequestDTO LaboratoryRequestDTO::fromJson(const Json& json) {
    LaboratoryRequestDTO request = readRecord<LaboratoryRequestDTO>(json, kRequestFields);
    readJsonFields(json, request, kRequesterFields);
    readJsonFields(json, request, kRequestSourceFields);
    readJsonFields(json, request, kRequestLinkFields);
    // Elements stay raw JSON, but each must be an object: [{},"a"] fails the read. toJson does not
    // write them.
    request.attachments = objectList(json, "attachments", ListRule::strict);
    // "intake_status" comes before "status", and a request with neither is PENDING_APPROVAL. The
    // table rules are not used because two keys feed this one member.
    request.intakeStatus = firstText(json, {"intake_status", "status"}).value_or(QStringLiteral("PENDING_APPROVAL"));
    readJsonFields(json, request, kRequestTailFields);
    return request;
}

Json LaboratoryRequestDTO::toJson() const {
    Json out = writeRecord(*this, kRequestFields);
    writeJsonFields(*this, out, kRequestSourceFields, LabFieldWriter{});
    // The subject is a record of its own, so this table needs RequestWriter; the other tables do
    // with the plain field writer.
    writeJsonFields(*this, out, kRequestLinkFields, RequestWriter{});
    // Both spellings carry the same value, so a request read with only "status" goes out with the
    // two keys in agreement.
    out["status"] = textJson(intakeStatus);
    out["intake_status"] = textJson(intakeStatus);
    writeJsonFields(*this, out, kRequestTailFields, LabFieldWriter{});
    return out;
}

LaboratoryRequestLookupDTO LaboratoryRequestLookupDTO::fromJson(const Json& json) {
    LaboratoryRequestLookupDTO row = readRecord<LaboratoryRequestLookupDTO>(json, kLookupFields);
    // Numbers in the list become text and empty entries are dropped, so [1,"","SL"] gives "1" and
    // "SL". The list may therefore be shorter than the one received, and it is not checked against
    // the tests count.
    for (const QString& code : textList(json, "test_codes", ListRule::strict)) {
        if (!code.isEmpty()) row.testCodes.append(code);
    }
    return row;
}

Json LaboratoryRequestLookupDTO::toJson() const {
    Json out = writeRecord(*this, kLookupFields);
    out["test_codes"] = textListJson(testCodes);
    return out;
}

// Covers the same members that operator== compares, so equal rows hash alike. The codes are joined
// with a separator character to keep {"ab","c"} apart from {"a","bc"}; a clash would only cost
// time, since equality compares the lists themselves.
size_t qHash(const LaboratoryRequestLookupDTO& row, size_t seed) {
    return qHashMulti(seed, row.requestUuid, row.requestNumber, row.projectDisplayName, row.organizationDisplayName,
                      row.testsCount, row.expectedSamplesCount, row.receivedSamplesCount, row.remainingSamplesCount,
                      row.canReceiveSample, row.testCodes.join(QChar(0x1f)));
}

// Filled by position: both members are QString, so swapping them in the struct would swap the
// values here without a compile error.
LabExternalPartyDTO LabExternalPartyDTO::fromJson(const Json& json) { return {text(json, "uuid"), text(json, "name")}; }

LabRequestPrintData LabRequestPrintData::fromJson(const Json& json) {
    LabRequestPrintData data;
    // Without an identity object the token stays empty and the samples are still read, so callers
    // must expect an empty token.
    if (const auto identity = optionalObject(json, "identity")) data.token = text(*identity, "token");
    data.samples = recordList<LabSampleDTO>(json, "samples", ListRule::strict, LabSampleDTO::fromJson);
    return data;
}

}  // namespace nuvra::lab
