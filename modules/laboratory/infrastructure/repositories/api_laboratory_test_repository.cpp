/*
 * Turns laboratory test operations into REST calls and their answers into a page of tests, a
 * single test, a runtime schema or plain JSON. A method binds the test id to an endpoint where one
 * is needed, builds the request arguments from tenant, facility and body, and hands them to
 * labCall with a response reader and a failure text. The draft and review methods go through
 * objectCall, as they differ only in endpoint, arguments and failure text. The one piece of state
 * is the REST client, which the calls share.
 */
#include "modules/laboratory/infrastructure/repositories/api_laboratory_test_repository.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"
#include "modules/laboratory/infrastructure/repositories/lab_request_args.h"
#include "modules/laboratory/infrastructure/repositories/lab_rest_call.h"
#include "modules/laboratory/infrastructure/repositories/laboratory_endpoints.h"

namespace nuvra::lab {

namespace {

// Shared by the detail fetch and the start of execution, which both expect one test in the answer.
// innerObjectAnswer picks out the object first, so fromJson gets the test itself and not what
// surrounds it.
const ResponseMapper<LaboratoryTestDTO> kTest = [](const Json& data) {
    return LaboratoryTestDTO::fromJson(innerObjectAnswer(data));
};

}  // namespace

ApiLaboratoryTestRepository::ApiLaboratoryTestRepository(PlatformApiClient client) : client_(std::move(client)) {}

// testId and args are taken by value so that the coroutine frame owns them across the await. The
// calling methods return this task without awaiting it, so a reference to their parameters would
// dangle as soon as they return.
QCoro::Task<Json> ApiLaboratoryTestRepository::objectCall(EndpointTemplate<1> endpoint, QString testId, RequestArgs args,
                                                          const char* failure) {
    ResponseMapper<Json> read = [](const Json& data) { return innerObjectAnswer(data); };
    auto call = labCall<Json>(client_, labEndpointOn(endpoint, testId), std::move(args), std::move(read), failedTo(failure));
    co_return co_await std::move(call);
}

// The query is a copy held by the coroutine, so the caller may change or drop its own while the
// request is in flight.
QCoro::Task<LabTestsPage> ApiLaboratoryTestRepository::fetchLaboratoryTestsPage(LabTestsPageQuery query, QString tenantId) {
    RequestArgs args = pageQueryArgs(tenantId, query.facilityId, query.page, query.pageSize,
                                     {{"status", query.status},
                                      {"date_from", query.dateFrom},
                                      {"date_to", query.dateTo},
                                      {"search", query.search},
                                      {"ordering", query.ordering}});
    // The flag is sent only when it is set. A query with overdue false carries no such parameter
    // at all, rather than one with the value "false".
    if (query.overdue) args.queryParameters.set(QStringLiteral("overdue"), "true");
    // fromAnswer needs the requested page size besides the JSON. Only that number is captured, by
    // value, so the reader does not depend on query: a pageSize of 20 gives fromAnswer(data, 20).
    ResponseMapper<LabTestsPage> read = [size = query.pageSize](const Json& data) {
        return LabTestsPage::fromAnswer(data, size);
    };
    auto call = labCall<LabTestsPage>(client_, LaboratoryEndpoints::listLaboratoryTests, std::move(args), std::move(read),
                                      failedTo("Failed to fetch laboratory tests page"));
    co_return co_await std::move(call);
}

QCoro::Task<LaboratoryTestDTO> ApiLaboratoryTestRepository::fetchLaboratoryTestDetail(QString facilityId, QString testId,
                                                                                      QString tenantId) {
    auto call =
        labCall<LaboratoryTestDTO>(client_, labEndpointOn(LaboratoryEndpoints::getLaboratoryTestDetail, testId),
                                   headerArgs(tenantId, facilityId), kTest, failedTo("Failed to fetch laboratory test detail"));
    co_return co_await std::move(call);
}

// Sends no body: the test id in the endpoint names the test to start. The answer is read as a
// test, so the caller needs no second fetch to get it.
QCoro::Task<LaboratoryTestDTO> ApiLaboratoryTestRepository::startExecution(QString facilityId, QString testId, QString tenantId) {
    auto call = labCall<LaboratoryTestDTO>(client_, labEndpointOn(LaboratoryEndpoints::startLaboratoryTestExecution, testId),
                                           headerArgs(tenantId, facilityId), kTest, failedTo("Failed to start test execution"));
    co_return co_await std::move(call);
}

// The one call on a single test that takes no facility; a null QString goes to headerArgs in its
// place.
QCoro::Task<dynamic_runtime::RuntimeSchemaDataDto> ApiLaboratoryTestRepository::fetchRuntimeSchema(QString testId,
                                                                                                   QString tenantId) {
    ResponseMapper<dynamic_runtime::RuntimeSchemaDataDto> read = [](const Json& data) {
        return dynamic_runtime::RuntimeSchemaDataDto::fromJson(innerObjectAnswer(data));
    };
    auto call = labCall<dynamic_runtime::RuntimeSchemaDataDto>(
        client_, labEndpointOn(LaboratoryEndpoints::getTestRuntimeSchema, testId), headerArgs(tenantId, QString()),
        std::move(read), failedTo("Failed to fetch runtime schema"));
    co_return co_await std::move(call);
}

// Not a coroutine: it passes on objectCall's task, and a failure reaches the caller when that task
// is awaited.
QCoro::Task<Json> ApiLaboratoryTestRepository::fetchPreliminaryDraft(QString facilityId, QString testId, QString tenantId) {
    return objectCall(LaboratoryEndpoints::getTestPreliminaryDraft, testId, headerArgs(tenantId, facilityId),
                      "Failed to fetch preliminary draft");
}

QCoro::Task<Json> ApiLaboratoryTestRepository::savePreliminaryDraft(QString facilityId, QString testId, Json measurements,
                                                                    QString tenantId) {
    Json body = Json::object();
    // The value is sent as it came, with no check of its shape, so null or an empty list reaches
    // the server too.
    body["measurements"] = std::move(measurements);
    return objectCall(LaboratoryEndpoints::saveTestPreliminaryDraft, testId, bodyArgs(tenantId, facilityId, std::move(body)),
                      "Failed to save preliminary draft");
}

QCoro::Task<Json> ApiLaboratoryTestRepository::fetchFinalDraft(QString facilityId, QString testId, QString tenantId) {
    return objectCall(LaboratoryEndpoints::getTestFinalDraft, testId, headerArgs(tenantId, facilityId),
                      "Failed to fetch final draft");
}

QCoro::Task<Json> ApiLaboratoryTestRepository::ensureFinalDraft(QString facilityId, QString testId, QString tenantId) {
    return objectCall(LaboratoryEndpoints::ensureTestFinalDraft, testId, headerArgs(tenantId, facilityId),
                      "Failed to initialize final draft");
}

QCoro::Task<Json> ApiLaboratoryTestRepository::saveFinalDraft(QString facilityId, QString testId, Json measurements,
                                                              Json evaluationOverrides, QString tenantId) {
    Json body = Json::object();
    body["measurements"] = std::move(measurements);
    // Overrides go out only as a non-empty object. With {} or null the body holds "measurements"
    // alone, with {"a": 1} it holds both keys. The is_object test is needed besides empty(), which
    // is false for a JSON string or number.
    if (evaluationOverrides.is_object() && !evaluationOverrides.empty()) {
        body["evaluation_overrides"] = std::move(evaluationOverrides);
    }
    return objectCall(LaboratoryEndpoints::saveTestFinalDraft, testId, bodyArgs(tenantId, facilityId, std::move(body)),
                      "Failed to save final draft");
}

// No order between submitting, verifying and approving is enforced on this side; a step taken too
// early shows up only if the server refuses it.
QCoro::Task<Json> ApiLaboratoryTestRepository::submitForReview(QString facilityId, QString testId, QString tenantId) {
    return objectCall(LaboratoryEndpoints::submitTestResultForReview, testId, headerArgs(tenantId, facilityId),
                      "Failed to submit result for review");
}

QCoro::Task<Json> ApiLaboratoryTestRepository::verifyResult(QString facilityId, QString testId, QString tenantId) {
    return objectCall(LaboratoryEndpoints::verifyTestResult, testId, headerArgs(tenantId, facilityId), "Failed to verify result");
}

QCoro::Task<Json> ApiLaboratoryTestRepository::approveResult(QString facilityId, QString testId, QString tenantId) {
    return objectCall(LaboratoryEndpoints::approveTestResult, testId, headerArgs(tenantId, facilityId),
                      "Failed to approve result");
}

}  // namespace nuvra::lab
