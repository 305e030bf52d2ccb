/*
 * Fetches laboratory result sets and their staged values, asks for a report to be generated, and
 * downloads report documents as bytes. The three reads share one pattern: build the arguments,
 * define a mapper from JSON to the typed result, and hand both to labCall along with a handler for
 * failures. Report generation and the downloads call the client directly and await it, so whatever
 * the client throws reaches the caller without the wording labCall's handlers add.
 */
#include "modules/laboratory/infrastructure/repositories/api_lab_result_repository.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"
#include "modules/laboratory/contracts/errors/lab_domain_exception.h"
#include "modules/laboratory/infrastructure/mappers/lab_page_readers.h"
#include "modules/laboratory/infrastructure/repositories/lab_request_args.h"
#include "modules/laboratory/infrastructure/repositories/lab_rest_call.h"
#include "modules/laboratory/infrastructure/repositories/laboratory_endpoints.h"

namespace nuvra::lab {

ApiLabResultRepository::ApiLabResultRepository(PlatformApiClient client) : client_(std::move(client)) {}

// Not a coroutine itself: it returns the task from labCall, and its own parameters are gone once
// it returns. Whatever the call still needs must be moved or copied into it.
QCoro::Task<PaginationResponse<LabResultSetDTO>> ApiLabResultRepository::fetchResultSetsPage(LabResultSetsPageQuery query,
                                                                                             QString tenantId) {
    RequestArgs args = pageQueryArgs(tenantId, query.facilityId, query.page, query.pageSize,
                                     {{"status", query.status},
                                      {"stage_code", query.stageCode},
                                      {"date_from", query.dateFrom},
                                      {"date_to", query.dateTo},
                                      {"search", query.search}});
    // Page and size are copied into the mapper because it runs when the answer arrives, after the
    // query object has been destroyed. The reader gets the requested values next to the payload.
    ResponseMapper<PaginationResponse<LabResultSetDTO>> read = [page = query.page, size = query.pageSize](const Json& data) {
        return readResultSetsPage(data, page, size);
    };
    return labCall<PaginationResponse<LabResultSetDTO>>(client_, LaboratoryEndpoints::listResultSets, std::move(args),
                                                        std::move(read), failedTo("Failed to fetch result sets page"));
}

QCoro::Task<LabResultSetDTO> ApiLabResultRepository::getResultSetDetail(QString facilityId, QString resultSetId,
                                                                        QString tenantId) {
    ResponseMapper<LabResultSetDTO> read = [](const Json& data) { return LabResultSetDTO::fromJson(objectAnswer(data)); };
    // Unlike the other reads, a failure handed to this handler is thrown as LabNotFoundException
    // with the code NOT_FOUND, and the original text is kept after the prefix.
    return labCall<LabResultSetDTO>(client_, labEndpointOn(LaboratoryEndpoints::getResultSetDetail, resultSetId),
                                    facilityQueryArgs(tenantId, facilityId), std::move(read), [](const QString& failure) {
                                        throw LabNotFoundException(QStringLiteral("Result set not found: ") + failure,
                                                                   QStringLiteral("NOT_FOUND"));
                                    });
}

QCoro::Task<std::vector<LabResultValueDTO>> ApiLabResultRepository::fetchStagedValues(QString facilityId, QString resultSetId,
                                                                                      QString tenantId) {
    ResponseMapper<std::vector<LabResultValueDTO>> read = [](const Json& data) {
        // An answer that is not a list is an error, whereas an empty list is a valid result with
        // no values.
        if (!data.is_array()) throw LabRecordReadError("staged values must be a list");
        std::vector<LabResultValueDTO> values;
        for (const Json& entry : data) {
            // Entries that are not objects are skipped, so the result can be shorter than the list
            // received: two objects with a number between them give two values.
            if (entry.is_object()) values.push_back(LabResultValueDTO::fromJson(entry));
        }
        return values;
    };
    return labCall<std::vector<LabResultValueDTO>>(client_, labEndpointOn(LaboratoryEndpoints::getStagedValues, resultSetId),
                                                   facilityQueryArgs(tenantId, facilityId), std::move(read),
                                                   failedTo("Failed to fetch staged values"));
}

// The facility goes into the headers only, with no query, and the answer is returned as JSON
// rather than a typed record.
QCoro::Task<Json> ApiLabResultRepository::generateReport(QString facilityId, QString resultSetId, QString tenantId) {
    RequestArgs args;
    args.headers = labHeaders(tenantId, facilityId);
    ResponseMapper<Json> read = [](const Json& data) { return objectAnswer(data); };
    auto call = client_.request(LaboratoryEndpoints::generateResultReport(resultSetId), std::move(args), std::move(read));
    auto response = co_await std::move(call);
    // The explicit move is needed because a member of a local is not moved implicitly; without it
    // the whole JSON tree would be copied.
    co_return std::move(response.data);
}

// Documents are addressed by their own uuid, so only the tenant is passed for the headers. The
// body is returned as raw bytes, with no JSON mapper involved.
QCoro::Task<QByteArray> ApiLabResultRepository::downloadReportDocumentPdf(QString documentUuid, QString tenantId) {
    auto download = client_.requestBytes(LaboratoryEndpoints::downloadDmsDocumentPdf(documentUuid), labHeaders(tenantId));
    co_return co_await std::move(download);
}

// Works like the PDF download and differs only in the endpoint, so a change to the headers or to
// the awaiting belongs in both.
QCoro::Task<QByteArray> ApiLabResultRepository::downloadReportDocumentDocx(QString documentUuid, QString tenantId) {
    auto download = client_.requestBytes(LaboratoryEndpoints::downloadDmsDocumentDocx(documentUuid), labHeaders(tenantId));
    co_return co_await std::move(download);
}

}  // namespace nuvra::lab
