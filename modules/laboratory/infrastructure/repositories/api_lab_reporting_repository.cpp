/*
 * Answers the laboratory reporting queries by turning each into request arguments and passing them
 * to labCall with a reader for the answer. Both readers insist on an object before the DTO is
 * built, and both calls share one handler for unexpected failures.
 */
#include "modules/laboratory/infrastructure/repositories/api_lab_reporting_repository.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"
#include "modules/laboratory/contracts/errors/lab_domain_exception.h"
#include "modules/laboratory/infrastructure/repositories/lab_rest_call.h"
#include "modules/laboratory/infrastructure/repositories/laboratory_endpoints.h"

namespace nuvra::lab {

namespace {

// Converts before formatting, so the text ends in Z whatever zone the input has: midnight on 1 May
// at +03:00 becomes "2024-04-30T21:00:00.000Z".
Json utcText(const QDateTime& moment) { return textJson(moment.toUTC().toString(Qt::ISODateWithMs)); }

// Every failure here is a client failure; anything else would be a fault of ours.
const auto kUnexpected = failedTo("Failed to read laboratory reporting");

}  // namespace

ApiLabReportingRepository::ApiLabReportingRepository(PlatformApiClient client) : client_(std::move(client)) {}

Json ApiLabReportingRepository::analyticsBody(const LabAnalyticsQuery& query) {
    Json filters = Json::object();
    // An empty filter is left out, not sent as empty text. With none given, "filters" is still
    // present as an empty object.
    if (!query.projectName.isEmpty()) filters["project_name"] = textJson(query.projectName);
    if (!query.testDefinitionCode.isEmpty()) filters["test_definition_code"] = textJson(query.testDefinitionCode);
    Json body = Json::object();
    body["dataset"] = "laboratory.overview";
    body["date_from"] = utcText(query.from);
    body["date_to"] = utcText(query.to);
    body["granularity"] = textJson(query.granularity);
    body["filters"] = std::move(filters);
    return body;
}

// Not a coroutine: it returns labCall's task. The query parameter is gone by the time that task
// finishes, so all that is needed from it is first built into args and moved along.
QCoro::Task<LabAnalyticsSnapshotDTO> ApiLabReportingRepository::queryAnalytics(LabAnalyticsQuery query) {
    RequestArgs args;
    args.headers = labHeaders(query.tenantId, query.facilityId);
    args.data = analyticsBody(query);
    ResponseMapper<LabAnalyticsSnapshotDTO> read = [](const Json& data) {
        return LabAnalyticsSnapshotDTO::fromJson(objectAnswer(data));
    };
    return labCall<LabAnalyticsSnapshotDTO>(client_, LaboratoryEndpoints::analyticsQuery, std::move(args), std::move(read),
                                            kUnexpected);
}

QCoro::Task<LabCommandCenterSnapshotDTO> ApiLabReportingRepository::fetchCommandCenterSnapshot(
    QString facilityId, std::optional<QString> organizationId, QString tenantId) {
    RequestArgs args;
    args.headers = labHeaders(tenantId, facilityId);
    // Without an organization no parameter is added, and the query string stays empty.
    putQueryIfPresent(args.queryParameters, "organization_id", organizationId);
    ResponseMapper<LabCommandCenterSnapshotDTO> read = [](const Json& data) {
        return LabCommandCenterSnapshotDTO::fromJson(objectAnswer(data));
    };
    return labCall<LabCommandCenterSnapshotDTO>(client_, LaboratoryEndpoints::commandCenterSnapshot, std::move(args),
                                                std::move(read), kUnexpected);
}

}  // namespace nuvra::lab
