/*
 * Carries laboratory requests between the contract types and the REST API, from listing and
 * creation to intake decisions, deletion and attachments. Most methods build arguments, choose an
 * endpoint and pass both to labCall with a reader and a failure handler. Lookup, deletion and
 * upload run the client call themselves and handle its exceptions in place. Creation and update
 * share the helpers for customer and form fields, so a change there alters both bodies. Neither of
 * them uploads files: they send the attachment ids found in the input, so attachments must be
 * persisted beforehand.
 */
#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"
#include "modules/laboratory/contracts/errors/lab_domain_exception.h"
#include "modules/laboratory/infrastructure/mappers/lab_request_dto_mapper.h"
#include "modules/laboratory/infrastructure/repositories/lab_attachment_metadata.h"
#include "modules/laboratory/infrastructure/repositories/lab_failure_mapping.h"
#include "modules/laboratory/infrastructure/repositories/lab_request_args.h"
#include "modules/laboratory/infrastructure/repositories/laboratory_endpoints.h"

#include <stdexcept>

namespace nuvra::lab {

namespace {

// An absent value becomes an explicit null, so the key stays in the body.
Json nullable(const std::optional<QString>& value) { return value ? textJson(*value) : Json(nullptr); }

// The data as an array, else its "data" when that is one; every entry must be an object.
std::vector<Json> rowsOf(const Json& data) {
    // Points into data without copying it. The rows are copied out below, so the result does not
    // depend on the answer's lifetime.
    const Json* rows = &data;
    if (!data.is_array()) {
        const Json* inner = findMember(data, "data");
        // No list in either place means no rows and is not an error.
        if (inner == nullptr || !inner->is_array()) return {};
        rows = inner;
    }
    std::vector<Json> objects;
    for (const Json& row : *rows) {
        // One entry of the wrong kind fails the whole lookup, whereas searchExternalParties skips
        // such entries.
        if (!row.is_object()) throw LabRecordReadError("lookup rows must be objects");
        objects.push_back(row);
    }
    return objects;
}

// Captures nothing, so one reader serves the facility list, the user's own list and the workbench.
const ResponseMapper<std::vector<LaboratoryRequestDTO>> kRequestList = [](const Json& data) {
    return LabRequestDtoMapper::requestsFromJsonList(data);
};
const ResponseMapper<LaboratoryRequestDTO> kRequest = [](const Json& data) { return LabRequestDtoMapper::requestFromJson(data); };

// Adds to a body that must already be an object. Attachment ids and the collection visit are left
// out when not given; the other keys are written each time.
void putFormFields(Json& body, const LabHybridRequestInput& input) {
    // Anything but an object, null included, is replaced by {}, so the key always holds an object.
    body["dynamic_form_data"] = input.dynamicFormData.is_object() ? input.dynamicFormData : Json::object();
    if (!input.attachmentUuids.isEmpty()) body["attachment_uuids"] = textListJson(input.attachmentUuids);
    body["sample_delivery_mode"] = textJson(input.sampleDeliveryMode);
    if (input.collectionVisit) body["collection_visit"] = *input.collectionVisit;
    body["intake_status"] = textJson(input.intakeStatus);
    body["items"] = Json(input.items);
}

// The organization name is always sent as text, even when empty. The two ids and the facility name
// may be null.
void putCustomer(Json& body, const LabHybridRequestInput& input) {
    body["customer_organization_uuid"] = nullable(input.customerOrganizationUuid);
    body["customer_facility_uuid"] = nullable(input.customerFacilityUuid);
    body["customer_organization_name"] = textJson(input.customerOrganizationName);
    body["customer_facility_name"] = nullable(input.customerFacilityName);
}

}  // namespace

ApiLabRequestRepository::ApiLabRequestRepository(PlatformApiClient client) : client_(std::move(client)) {}

Json ApiLabRequestRepository::createBody(const LabHybridRequestInput& input) {
    Json body = Json::object();
    body["facility_id"] = textJson(input.facilityId);
    // The null keys in this body are fixed: they are sent whatever the input holds, so a value for
    // one of them has to be wired in here.
    body["provider_organization_id"] = nullptr;
    putCustomer(body, input);
    body["customer_contact_name"] = nullptr;
    body["customer_contact_phone"] = nullptr;
    body["customer_contact_email"] = nullptr;
    // This and the specialization below are constants, the same for each request created.
    body["source_application"] = "external";
    body["source_project_uuid"] = nullptr;
    body["project_name"] = textJson(input.projectName);
    body["project_number"] = nullptr;
    body["project_address"] = nullptr;
    body["project_component"] = nullptr;
    body["project_part_code"] = nullable(input.projectPartCode);
    body["specialization_snapshot"] = "engineering";
    body["dynamic_form_submission_uuid"] = nullptr;
    putFormFields(body, input);
    return body;
}

// Sends less than createBody: the keys that are fixed or null there are missing here, so an update
// says nothing about provider, contact or source.
Json ApiLabRequestRepository::updateBody(const LabHybridRequestInput& input) {
    Json body = Json::object();
    body["facility_id"] = textJson(input.facilityId);
    putCustomer(body, input);
    body["project_name"] = textJson(input.projectName);
    body["project_part_code"] = nullable(input.projectPartCode);
    putFormFields(body, input);
    return body;
}

QCoro::Task<std::vector<LaboratoryRequestDTO>> ApiLabRequestRepository::fetchLaboratoryRequests(QString facilityId,
                                                                                                std::optional<QString> search,
                                                                                                QString tenantId) {
    RequestArgs args = facilityQueryArgs(tenantId, facilityId);
    putQueryIfPresent(args.queryParameters, "search", search);
    return labCall<std::vector<LaboratoryRequestDTO>>(
        client_, LaboratoryEndpoints::listRequests, std::move(args), kRequestList, [](const QString& failure) {
            // The other calls pass failedTo here. This one reports a failure that reaches the
            // handler as denied permission, with the failure's text appended, so callers cannot
            // tell it by type from a real refusal.
            throw LabPermissionDeniedException(QStringLiteral("Access denied or failed to list laboratory requests: ") + failure,
                                               QLatin1String(kPermissionDenied));
        });
}

QCoro::Task<std::vector<LaboratoryRequestLookupDTO>> ApiLabRequestRepository::lookupRequests(QString facilityId, QString search,
                                                                                             QString tenantId) {
    try {
        RequestArgs args;
        args.headers = labHeaders(tenantId, facilityId);
        // The facility goes into the query as well as the headers. The search text is added only
        // when it is not empty.
        args.queryParameters.set(QStringLiteral("facility_id"), textJson(facilityId));
        if (!search.isEmpty()) args.queryParameters.set(QStringLiteral("search"), textJson(search));
        ResponseMapper<std::vector<LaboratoryRequestLookupDTO>> read = [](const Json& data) {
            std::vector<LaboratoryRequestLookupDTO> rows;
            for (const Json& row : rowsOf(data)) rows.push_back(LaboratoryRequestLookupDTO::fromJson(row));
            return rows;
        };
        auto call = client_.request(LaboratoryEndpoints::lookupRequests(), std::move(args), std::move(read));
        auto response = co_await std::move(call);
        co_return std::move(response.data);
    } catch (...) {
        // Only failures outside the client call give the empty list.
        if (!isClientOrLabFailure(std::current_exception())) co_return {};
        // Client and laboratory failures end up here, so a refused call does not look like a
        // search without hits. The helper has to throw: no value is returned after it.
        rethrowAsLabFailure(std::current_exception(), failedTo("Failed to look up requests"));
    }
}

// labCall is given a function that makes the endpoint, and labEndpointOn binds the request id to
// one that needs it.
QCoro::Task<LaboratoryRequestDTO> ApiLabRequestRepository::fetchLaboratoryRequestDetail(QString facilityId, QString requestId,
                                                                                        QString tenantId) {
    return labCall<LaboratoryRequestDTO>(client_, labEndpointOn(LaboratoryEndpoints::getLaboratoryRequest, requestId),
                                         headerArgs(tenantId, facilityId), kRequest,
                                         failedTo("Failed to fetch laboratory request detail"));
}

// Takes no facility and hands headerArgs an empty one in its place.
QCoro::Task<std::vector<LaboratoryRequestDTO>> ApiLabRequestRepository::fetchMyRequests(QString tenantId) {
    return labCall<std::vector<LaboratoryRequestDTO>>(client_, LaboratoryEndpoints::myRequests, headerArgs(tenantId, QString()),
                                                      kRequestList, failedTo("Failed to fetch user requests"));
}

QCoro::Task<std::vector<LaboratoryRequestDTO>> ApiLabRequestRepository::fetchProviderWorkbenchRequests(LabWorkbenchQuery query,
                                                                                                       QString tenantId) {
    RequestArgs args = facilityQueryArgs(tenantId, query.facilityId);
    // Each filter is passed on separately, so a date range may be open at either end.
    putQueryIfPresent(args.queryParameters, "search", query.search);
    putQueryIfPresent(args.queryParameters, "date_from", query.dateFrom);
    putQueryIfPresent(args.queryParameters, "date_to", query.dateTo);
    return labCall<std::vector<LaboratoryRequestDTO>>(client_, LaboratoryEndpoints::providerWorkbench, std::move(args),
                                                      kRequestList, failedTo("Failed to fetch provider workbench requests"));
}

QCoro::Task<std::vector<LabExternalPartyDTO>> ApiLabRequestRepository::searchExternalParties(QString facilityId, QString search,
                                                                                             QString tenantId) {
    RequestArgs args = headerArgs(tenantId, facilityId);
    // Trimmed first, so a search made of blanks alone is the same as an empty one.
    putQueryIfPresent(args.queryParameters, "search", search.trimmed());
    ResponseMapper<std::vector<LabExternalPartyDTO>> read = [](const Json& data) {
        const Json* rows = &data;
        // Accepts a bare array or an object with the array under "data". The pointer is null when
        // that member is missing, hence the check before it is used.
        if (!data.is_array()) rows = findMember(data, "data");
        std::vector<LabExternalPartyDTO> parties;
        if (rows == nullptr || !rows->is_array()) return parties;
        for (const Json& row : *rows) {
            // Incomplete rows are dropped without failing the search. A party needs both a uuid
            // and a name, so one with a uuid and an empty name does not appear.
            if (!row.is_object()) continue;
            auto party = LabExternalPartyDTO::fromJson(row);
            if (!party.uuid.isEmpty() && !party.name.isEmpty()) parties.push_back(std::move(party));
        }
        return parties;
    };
    return labCall<std::vector<LabExternalPartyDTO>>(client_, LaboratoryEndpoints::externalParties, std::move(args),
                                                     std::move(read), failedTo("Failed to search requester parties"));
}

// The facility goes in the body as facility_id, so the arguments get an empty one.
QCoro::Task<LaboratoryRequestDTO> ApiLabRequestRepository::createHybridRequest(LabHybridRequestInput input, QString tenantId) {
    return labCall<LaboratoryRequestDTO>(client_, LaboratoryEndpoints::createHybridRequest,
                                         bodyArgs(tenantId, QString(), createBody(input)), kRequest,
                                         failedTo("Failed to create hybrid request"));
}

// The request id is part of the path only; the body is the shorter one from updateBody.
QCoro::Task<LaboratoryRequestDTO> ApiLabRequestRepository::updateHybridRequest(QString requestId, LabHybridRequestInput input,
                                                                               QString tenantId) {
    return labCall<LaboratoryRequestDTO>(client_, labEndpointOn(LaboratoryEndpoints::updateRequest, requestId),
                                         bodyArgs(tenantId, QString(), updateBody(input)), kRequest,
                                         failedTo("Failed to update request"));
}

// Turns one attachment description into its metadata, uploading the file only when that is needed.
// The two early returns stand outside the try block, so the upload error codes apply to the
// decoding and the upload alone.
QCoro::Task<Json> ApiLabRequestRepository::uploadOne(Json description, QString facilityId, QString tenantId) {
    const LabAttachmentUpload upload = attachmentUploadOf(description);
    // An identifier means that the file is already stored, so it is kept and nothing is sent, even
    // if content is present too.
    if (!upload.identifier.isEmpty()) co_return attachmentMetadata(description, upload.identifier, std::nullopt);
    // With neither identifier nor content there is nothing to upload, and the metadata gets an
    // empty identifier.
    if (upload.content.isEmpty()) co_return attachmentMetadata(description, {}, std::nullopt);
    try {
        // Decoding is inside the try block, so content that cannot be decoded is handled like a
        // failed upload, before any request is made.
        QByteArray bytes = decodeAttachmentContent(upload.content);
        UploadArgs args;
        args.headers = labHeaders(tenantId, facilityId);
        args.extraFields.set(QStringLiteral("category"), "laboratory_requests");
        args.extraFields.set(QStringLiteral("facility_uuid"), textJson(facilityId));
        args.extraFields.set(QStringLiteral("mime_type"), textJson(upload.mimeType));
        ResponseMapper<Json> asObject = [](const Json& body) {
            // The identifier is looked up by key below, which needs an object.
            if (!body.is_object()) throw std::runtime_error("upload answer is not an object");
            return body;
        };
        auto call = client_.uploadBytes(LaboratoryEndpoints::uploadAttachment(), std::move(bytes), QStringLiteral("file"),
                                        upload.fileName, std::move(args), asObject);
        auto response = co_await std::move(call);
        // Takes "uuid" first and "id" as the fallback. An answer with only an id of " a1 " gives
        // "a1", and one with neither gives an empty string.
        const QString identifier = firstText(response.data, {"uuid", "id"}).value_or(QString()).trimmed();
        // A successful status is not enough: without an identifier a request could not refer to
        // the file.
        if (identifier.isEmpty()) {
            throw LabDomainRuleException(QStringLiteral("File upload completed without a canonical attachment identifier."),
                                         QStringLiteral("FILE_UPLOAD_INVALID_RESPONSE"));
        }
        co_return attachmentMetadata(description, identifier, response.data);
    } catch (const LabDomainException&) {
        // Lets the missing identifier error from above keep its own code. Without this clause the
        // handler below would turn it into FILE_UPLOAD_FAILED.
        throw;
    } catch (...) {
        // Client errors land here whatever their status, so a refused upload is reported as
        // FILE_UPLOAD_FAILED and not as denied permission. The original text is kept in the
        // message.
        throw LabDomainRuleException(
            QStringLiteral("Failed to upload request attachment: ") + errorText(std::current_exception()),
            QStringLiteral("FILE_UPLOAD_FAILED"));
    }
}

// Uploads one file at a time, so the metadata has the order and length of the input. The first
// failure ends the loop, and the entries gathered so far are not returned.
QCoro::Task<std::vector<Json>> ApiLabRequestRepository::persistRequestAttachments(std::vector<Json> attachments,
                                                                                  QString facilityId, QString tenantId) {
    std::vector<Json> metadata;
    for (const Json& description : attachments) {
        // An entry that is not an object is treated as an empty description, so it still yields
        // metadata at its position.
        auto uploading = uploadOne(description.is_object() ? description : Json::object(), facilityId, tenantId);
        Json entry = co_await std::move(uploading);
        metadata.push_back(std::move(entry));
    }
    co_return metadata;
}

QCoro::Task<LaboratoryRequestDTO> ApiLabRequestRepository::providerIntakeDecision(LabIntakeDecisionInput input,
                                                                                  QString tenantId) {
    RequestArgs args = facilityQueryArgs(tenantId, input.facilityId);
    Json body = Json::object();
    // The decision is always sent. Reason, notes and the incoming reference are optional and go in
    // only when set, not as null the way createBody does it.
    body["decision"] = textJson(input.decision);
    putIfSet(body, "reason_code", input.reasonCode);
    putIfSet(body, "notes", input.notes);
    putIfSet(body, "incoming_reference_number", input.incomingReferenceNumber);
    putIfSet(body, "incoming_reference_date", input.incomingReferenceDate);
    args.data = std::move(body);
    return labCall<LaboratoryRequestDTO>(client_, labEndpointOn(LaboratoryEndpoints::providerIntakeDecision, input.requestId),
                                         std::move(args), kRequest, failedTo("Failed to submit provider intake decision"));
}

// There is no result to read: finishing without an exception is the sign of success.
QCoro::Task<void> ApiLabRequestRepository::deleteRequest(QString facilityId, QString requestId, QString tenantId) {
    try {
        RequestArgs args;
        args.headers = labHeaders(tenantId, facilityId);
        auto call = client_.request(LaboratoryEndpoints::deleteRequest(requestId), std::move(args));
        co_await std::move(call);
    } catch (...) {
        // Gives the caller laboratory exceptions, as labCall does for the other methods, instead
        // of the client's own type.
        rethrowAsLabFailure(std::current_exception(), failedTo("Failed to delete request"));
    }
}

// Uses the same request id and headers as the detail call, but its own endpoint and reader.
QCoro::Task<LabRequestPrintData> ApiLabRequestRepository::fetchPrintData(QString facilityId, QString requestId,
                                                                         QString tenantId) {
    ResponseMapper<LabRequestPrintData> read = [](const Json& data) { return LabRequestPrintData::fromJson(data); };
    return labCall<LabRequestPrintData>(client_, labEndpointOn(LaboratoryEndpoints::getLaboratoryRequestPrintData, requestId),
                                        headerArgs(tenantId, facilityId), std::move(read),
                                        failedTo("Failed to fetch request print data"));
}

}  // namespace nuvra::lab
