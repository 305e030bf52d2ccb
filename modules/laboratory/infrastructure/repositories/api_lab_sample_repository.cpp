/*
 * Turns each sample operation into one REST request and a typed answer. A method collects tenant,
 * facility and filters or a JSON body into request arguments, picks an endpoint, and gives labCall
 * a reader for the answer plus the text that heads a failure. Reads carry the facility in the
 * query string, while writes go through bodyArgs and may also repeat it in the body. Apart from
 * bulkAcceptSamples, the methods are plain functions that return labCall's task. The client is the
 * only state, so no call depends on an earlier one.
 */
#include "modules/laboratory/infrastructure/repositories/api_lab_sample_repository.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"
#include "modules/laboratory/contracts/errors/lab_domain_exception.h"
#include "modules/laboratory/infrastructure/mappers/lab_page_readers.h"
#include "modules/laboratory/infrastructure/mappers/lab_sample_dto_mapper.h"
#include "modules/laboratory/infrastructure/repositories/lab_request_args.h"
#include "modules/laboratory/infrastructure/repositories/lab_rest_call.h"
#include "modules/laboratory/infrastructure/repositories/laboratory_endpoints.h"

namespace nuvra::lab {

namespace {

// Shared reader of the four calls that answer with a single sample: detail, receive, accept and
// reject. objectAnswer comes first so that a successful answer of the wrong shape, such as an
// array, ends as a failure instead of a sample with blank fields.
const ResponseMapper<LabSampleDTO> kSample = [](const Json& data) { return LabSampleDTO::fromJson(objectAnswer(data)); };

// Starts the body for receive, accept and reject, which name the facility in the JSON as well.
// Retain, consume, dispose and bulk accept start from an empty object and hand the facility to
// bodyArgs alone; the tests compare whole bodies, so the two groups are not interchangeable.
Json facilityBody(const QString& facilityId) {
    Json body = Json::object();
    body["facility_id"] = textJson(facilityId);
    return body;
}

}  // namespace

ApiLabSampleRepository::ApiLabSampleRepository(PlatformApiClient client) : client_(std::move(client)) {}

QCoro::Task<std::vector<LabSampleDTO>> ApiLabSampleRepository::fetchFacilitySamples(QString facilityId, QString requestUuid,
                                                                                    QString tenantId) {
    RequestArgs args = facilityQueryArgs(tenantId, facilityId);
    // An empty request uuid leaves the parameter out and lists the whole facility: "" gives
    // facility_id=fac-1, while "r1" gives facility_id=fac-1&request_uuid=r1.
    putQueryIfPresent(args.queryParameters, "request_uuid", requestUuid);
    // Entries that are not samples are dropped, not treated as failures: a list of one sample and
    // the number 4 reads as one sample.
    ResponseMapper<std::vector<LabSampleDTO>> read = [](const Json& data) {
        return LabSampleDtoMapper::samplesFromJsonList(data);
    };
    return labCall<std::vector<LabSampleDTO>>(client_, LaboratoryEndpoints::listSamples, std::move(args), std::move(read),
                                              failedTo("Failed to list facility samples"));
}

QCoro::Task<PaginationResponse<LabSampleDTO>> ApiLabSampleRepository::fetchFacilitySamplesPage(LabSamplesPageQuery query,
                                                                                               QString tenantId) {
    // Unset filters do not appear in the query. With no dates, search "cube" and stage "RECEIVED",
    // page 2 of size 10 becomes facility_id=fac-1&page=2&page_size=10&search=cube&stage=RECEIVED.
    RequestArgs args = pageQueryArgs(
        tenantId, query.facilityId, query.page, query.pageSize,
        {{"date_from", query.dateFrom}, {"date_to", query.dateTo}, {"search", query.search}, {"stage", query.stage}});
    // Page and size are captured by value because the reader runs once the answer has arrived,
    // when the query parameter of this plain function may be gone. They do not override the
    // answer: asking for page 2 can still yield page 1.
    ResponseMapper<PaginationResponse<LabSampleDTO>> read = [page = query.page, size = query.pageSize](const Json& data) {
        return readSamplesPage(data, page, size);
    };
    return labCall<PaginationResponse<LabSampleDTO>>(client_, LaboratoryEndpoints::listSamples, std::move(args), std::move(read),
                                                     failedTo("Failed to list facility samples page"));
}

QCoro::Task<std::vector<FieldCollectionReceptionTaskDTO>> ApiLabSampleRepository::fetchTasksReadyForReception(QString facilityId,
                                                                                                              QString tenantId) {
    ResponseMapper<std::vector<FieldCollectionReceptionTaskDTO>> read = [](const Json& data) {
        return LabSampleDtoMapper::receptionTasksFromJsonList(data);
    };
    return labCall<std::vector<FieldCollectionReceptionTaskDTO>>(client_, LaboratoryEndpoints::samplesReadyForReception,
                                                                 facilityQueryArgs(tenantId, facilityId), std::move(read),
                                                                 failedTo("Failed to fetch tasks ready for reception"));
}

QCoro::Task<LabSampleDTO> ApiLabSampleRepository::getSampleDetail(QString facilityId, QString sampleId, QString tenantId) {
    // labEndpointOn puts the id into the path as one encoded segment, so "s/1" travels as s%2F1
    // and cannot add a path level. An id of ".." ends in a failure carrying the failedTo text,
    // with no request sent.
    return labCall<LabSampleDTO>(client_, labEndpointOn(LaboratoryEndpoints::getSample, sampleId),
                                 facilityQueryArgs(tenantId, facilityId), kSample, failedTo("Failed to retrieve sample detail"));
}

QCoro::Task<LabSampleDTO> ApiLabSampleRepository::receiveSample(QString facilityId, QString sampleId,
                                                                std::optional<QString> storageLocationCode, QString tenantId) {
    Json body = facilityBody(facilityId);
    // Without a storage location the key is absent, not null, and the body is just the facility
    // id.
    putIfSet(body, "storage_location_code", storageLocationCode);
    return labCall<LabSampleDTO>(client_, labEndpointOn(LaboratoryEndpoints::receiveSample, sampleId),
                                 bodyArgs(tenantId, facilityId, std::move(body)), kSample, failedTo("Failed to receive sample"));
}

QCoro::Task<LabSampleDTO> ApiLabSampleRepository::acceptSample(QString facilityId, QString sampleId, std::optional<QString> notes,
                                                               QString tenantId) {
    Json body = facilityBody(facilityId);
    // Notes go in as given; the trimming done in bulkAcceptSamples does not happen here.
    putIfSet(body, "notes", notes);
    return labCall<LabSampleDTO>(client_, labEndpointOn(LaboratoryEndpoints::acceptSample, sampleId),
                                 bodyArgs(tenantId, facilityId, std::move(body)), kSample, failedTo("Failed to accept sample"));
}

QCoro::Task<LabSampleDTO> ApiLabSampleRepository::rejectSample(QString facilityId, QString sampleId, QString rejectionReasonCode,
                                                               QString tenantId) {
    Json body = facilityBody(facilityId);
    // The reason is mandatory, so its key is written unconditionally, unlike the optional notes of
    // acceptSample.
    body["rejection_reason_code"] = textJson(rejectionReasonCode);
    return labCall<LabSampleDTO>(client_, labEndpointOn(LaboratoryEndpoints::rejectSample, sampleId),
                                 bodyArgs(tenantId, facilityId, std::move(body)), kSample, failedTo("Failed to reject sample"));
}

QCoro::Task<Json> ApiLabSampleRepository::retainSample(QString facilityId, QString sampleId, LabSampleRetention retention,
                                                       QString tenantId) {
    // Keys are dumped in the order they are set, and the tests compare that text, so moving these
    // lines changes the expected body. Location and date are written every time; notes only when
    // set.
    Json body = Json::object();
    body["storage_location"] = textJson(retention.storageLocation);
    body["retention_until"] = textJson(retention.retentionUntil);
    putIfSet(body, "notes", retention.notes);
    return labCall<Json>(client_, labEndpointOn(LaboratoryEndpoints::retainSample, sampleId),
                         bodyArgs(tenantId, facilityId, std::move(body)), kObject, failedTo("Failed to retain sample"));
}

QCoro::Task<Json> ApiLabSampleRepository::consumeSample(QString facilityId, QString sampleId, bool destructiveAuthorization,
                                                        std::optional<QString> notes, QString tenantId) {
    Json body = Json::object();
    putIfSet(body, "notes", notes);
    // Written even when false, so that the server receives an explicit refusal of destructive use
    // and not a missing key.
    body["destructive_authorization"] = destructiveAuthorization;
    return labCall<Json>(client_, labEndpointOn(LaboratoryEndpoints::consumeSample, sampleId),
                         bodyArgs(tenantId, facilityId, std::move(body)), kObject, failedTo("Failed to consume sample"));
}

QCoro::Task<Json> ApiLabSampleRepository::disposeSample(QString facilityId, QString sampleId, LabSampleDisposal disposal,
                                                        QString tenantId) {
    Json body = Json::object();
    body["reason"] = textJson(disposal.reason);
    // Both optional keys are skipped independently: reason "EXPIRED" with reference "D-9" and no
    // notes sends exactly those two values.
    putIfSet(body, "document_reference", disposal.documentReference);
    putIfSet(body, "notes", disposal.notes);
    return labCall<Json>(client_, labEndpointOn(LaboratoryEndpoints::disposeSample, sampleId),
                         bodyArgs(tenantId, facilityId, std::move(body)), kObject, failedTo("Failed to dispose sample"));
}

// A coroutine, unlike its neighbours, because it can throw before labCall is reached. The
// exception is then kept in the task and surfaces when the caller awaits it, just as a failed
// request does; in a plain function it would escape from the call itself.
QCoro::Task<LabSampleBulkAcceptResultDTO> ApiLabSampleRepository::bulkAcceptSamples(QString facilityId,
                                                                                    LabBulkAcceptSelection selection,
                                                                                    QString tenantId) {
    Json body = Json::object();
    // Either selector is enough and both may be sent together. One that is present but empty
    // counts as missing, so an empty list with request "" leaves the body empty and is refused
    // below.
    if (selection.sampleUuids && !selection.sampleUuids->isEmpty()) {
        body["sample_uuids"] = textListJson(*selection.sampleUuids);
    }
    if (selection.requestUuid && !selection.requestUuid->isEmpty()) body["request_uuid"] = textJson(*selection.requestUuid);
    // An empty selection could read as "everything" on the server.
    if (body.empty()) {
        throw LabValidationException(QStringLiteral("Bulk accept needs sample ids or a request."),
                                     QStringLiteral("VALIDATION_ERROR"));
    }
    // Must stay after the emptiness check: notes alone would fill the body and let a request
    // without a selection through. Surrounding blanks are cut, so "  ok  " is sent as "ok" and "
    // " adds no key.
    if (selection.notes && !selection.notes->trimmed().isEmpty()) body["notes"] = textJson(selection.notes->trimmed());
    ResponseMapper<LabSampleBulkAcceptResultDTO> read = [](const Json& data) {
        return LabSampleBulkAcceptResultDTO::fromJson(objectAnswer(data));
    };
    auto call = labCall<LabSampleBulkAcceptResultDTO>(client_, LaboratoryEndpoints::bulkAcceptSamples,
                                                      bodyArgs(tenantId, facilityId, std::move(body)), std::move(read),
                                                      failedTo("Failed to bulk accept samples"));
    co_return co_await std::move(call);
}

QCoro::Task<std::vector<LabSampleDTO>> ApiLabSampleRepository::directIntakeSamples(DirectSampleIntakeCommandDTO command,
                                                                                   QString tenantId) {
    ResponseMapper<std::vector<LabSampleDTO>> read = [](const Json& data) {
        // Lenient reading skips entries that are not objects, so sample, "x", sample yields two.
        // An answer object without "samples" gives an empty list, but an answer that is not an
        // object still fails in objectAnswer.
        return recordList<LabSampleDTO>(objectAnswer(data), "samples", ListRule::lenient, &LabSampleDTO::fromJson);
    };
    return labCall<std::vector<LabSampleDTO>>(client_, LaboratoryEndpoints::directIntakeSamples,
                                              bodyArgs(tenantId, command.facilityId, command.toJson()), std::move(read),
                                              failedTo("Failed to direct intake samples"));
}

}  // namespace nuvra::lab
