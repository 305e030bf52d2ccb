/*
 * Exercises the laboratory test and result repositories against a scripted backend, checking what
 * is sent and how answers or errors are read. The test operations run from a table of method, path
 * and body, since they share one call shape. The result cases cover paging, strict list reading
 * and the failure types. Report generation and downloads differ from the rest: their errors must
 * reach the caller as the client's own exception.
 */
#include "modules/laboratory/infrastructure/repositories/api_lab_result_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_laboratory_test_repository.h"

#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace test;

const QString kTests = QStringLiteral("/api/v1/laboratory/tests/");
const QString kResults = QStringLiteral("/api/v1/laboratory/results/");
// Downloads go to document management, outside the laboratory paths.
const QString kDocuments = QStringLiteral("/api/v1/document_management/documents/");

// Both factories build their client on the fixture's backend, so routes set in a test answer
// either repository.
class TestResultRepositoriesTest : public LabBackendTest {
protected:
    ApiLaboratoryTestRepository tests() { return ApiLaboratoryTestRepository(test::clientFor(backend)); }
    ApiLabResultRepository results() { return ApiLabResultRepository(test::clientFor(backend)); }
};

TEST_F(TestResultRepositoriesTest, TestsPageSendsOnlyGivenFilters) {
    backend.on("GET", kTests).reply(200, envelope(Json{{"results", Json::array()}, {"count", 0}}));
    auto repo = tests();
    // Empty text, unset values and a false overdue flag must all be left out, leaving just
    // facility, page and size.
    const auto page = runTask(repo.fetchLaboratoryTestsPage({"fac-1", 1, 25, "", {}, {}, {}, {}, false}, "ten-1"));
    // No rows means zero pages, not one empty page.
    EXPECT_EQ(page.totalPages, 0);
    EXPECT_EQ(backend.lastRequest().rawQuery, "facility_id=fac-1&page=1&page_size=25");
    // Sets all the filters. The search text keeps its outer blanks, as the repository does not
    // trim it, and the overdue flag now appears as "true".
    runTask(repo.fetchLaboratoryTestsPage({"fac-1", 2, 10, "IN_PROGRESS", "2026-01-01", "2026-01-31", " cube ", "-due_at", true},
                                          "ten-1"));
    const auto& sent = backend.lastRequest();
    EXPECT_EQ(sent.queryValue("status"), QStringLiteral("IN_PROGRESS"));
    EXPECT_EQ(sent.queryValue("search"), QStringLiteral(" cube "));
    EXPECT_EQ(sent.queryValue("ordering"), QStringLiteral("-due_at"));
    EXPECT_EQ(sent.queryValue("overdue"), QStringLiteral("true"));
    EXPECT_EQ(sent.header("x-facility-id"), "fac-1");
}

TEST_F(TestResultRepositoriesTest, TestOperationsUseTheirMethodsPathsAndBodies) {
    // Here the calls all return Json, so the rows need no wrapper to share a function type.
    struct Row {
        const char* method;
        const char* tail;
        std::function<QCoro::Task<Json>(ApiLaboratoryTestRepository&)> call;
        const char* body;  // "" : no body
    };
    const std::vector<Row> rows{
        {"GET", "preliminary-draft/", [](auto& r) { return r.fetchPreliminaryDraft("fac-1", "t/1", "ten"); }, ""},
        {"POST", "preliminary-draft/",
         [](auto& r) {
             // The caller passes bare measurements; the repository wraps them under
             // "measurements".
             return r.savePreliminaryDraft("fac-1", "t/1", Json{{"load", 250.5}}, "ten");
         },
         R"({"measurements":{"load":250.5}})"},
        {"GET", "final-draft/", [](auto& r) { return r.fetchFinalDraft("fac-1", "t/1", "ten"); }, ""},
        {"POST", "final-draft/", [](auto& r) { return r.ensureFinalDraft("fac-1", "t/1", "ten"); }, ""},
        {"PUT", "final-draft/",
         [](auto& r) {
             // Empty overrides are left out of the body.
             return r.saveFinalDraft("fac-1", "t/1", Json{{"load", "x"}}, Json::object(), "ten");
         },
         R"({"measurements":{"load":"x"}})"},
        {"PUT", "final-draft/",
         [](auto& r) {
             // Empty measurements, by contrast, are still sent as an empty object.
             return r.saveFinalDraft("fac-1", "t/1", Json::object(), Json{{"load", "PASS"}}, "ten");
         },
         R"({"measurements":{},"evaluation_overrides":{"load":"PASS"}})"},
        {"POST", "submit-for-review/", [](auto& r) { return r.submitForReview("fac-1", "t/1", "ten"); }, ""},
        {"POST", "verify/", [](auto& r) { return r.verifyResult("fac-1", "t/1", "ten"); }, ""},
        {"POST", "approve/", [](auto& r) { return r.approveResult("fac-1", "t/1", "ten"); }, ""},
    };
    // The payload sits in a "data" object inside the envelope's own data, so reading "status"
    // directly proves that both layers were removed.
    backend.onMatch("*", QRegularExpression(".*")).reply(200, envelope(Json{{"data", {{"status", "READY_FOR_REVIEW"}}}}));
    auto repo = tests();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.method) + row.tail);
        const Json answer = runTask(row.call(repo));
        EXPECT_EQ(answer.at("status"), "READY_FOR_REVIEW");  // unwrapped a second time
        const auto& sent = backend.lastRequest();
        EXPECT_EQ(sent.method, row.method);
        // The id "t/1" has to stay one path segment, so its slash is sent as %2F.
        EXPECT_EQ(sent.path, kTests + "t%2F1/" + row.tail);
        // Compared as raw text, so a row with an empty body also proves that not even an empty
        // JSON object was sent.
        EXPECT_EQ(QString::fromUtf8(sent.body), QString::fromUtf8(row.body));
        EXPECT_EQ(sent.header("x-facility-id"), "fac-1");
    }
}

TEST_F(TestResultRepositoriesTest, DetailStartAndRuntimeSchema) {
    // The detail answer has the extra "data" layer and the start answer below does not; both must
    // be readable.
    backend.on("GET", kTests + "t1/").reply(200, envelope(Json{{"data", {{"uuid", "t1"}, {"status", "READY_FOR_EXECUTION"}}}}));
    backend.on("POST", kTests + "t1/start/").reply(200, envelope(Json{{"uuid", "t1"}, {"status", "IN_PROGRESS"}}));
    backend.on("GET", kTests + "t1/runtime-schema/")
        .reply(200, envelope(Json{{"schema", {{"fields", Json::array({Json{{"field_code", "load"}}})}}}, {"version", 2}}));
    auto repo = tests();
    EXPECT_EQ(runTask(repo.fetchLaboratoryTestDetail("fac-1", "t1", "ten")).id, "t1");
    EXPECT_EQ(runTask(repo.startExecution("fac-1", "t1", "ten")).status, LabTestStatus::inProgress);
    // Starting a test is a POST with nothing in the body.
    EXPECT_TRUE(backend.lastRequest().body.isEmpty());
    // The schema call takes no facility, so the facility header must be absent while the tenant
    // header stays.
    const auto schema = runTask(repo.fetchRuntimeSchema("t1", "ten"));
    // Stops the test here if the list is empty, before the first field is read.
    ASSERT_EQ(schema.schema.fields.size(), 1);
    EXPECT_EQ(schema.schema.fields[0].fieldCode, "load");
    EXPECT_FALSE(backend.lastRequest().hasHeader("x-facility-id"));
    EXPECT_EQ(backend.lastRequest().header("x-tenant-id"), "ten");

    // A refused transition must keep the server's code and message, so that the caller can show
    // why.
    backend.on("POST", kTests + "t1/verify/").reply(409, errorBody("INVALID_TRANSITION", "not ready"));
    expectLabFailure<LabDomainRuleException>(failureOf(repo.verifyResult("fac-1", "t1", "ten")), "INVALID_TRANSITION",
                                             "not ready");
    // A 401 is reported as permission denied, the same type the sample tests expect for a 403.
    backend.on("GET", kTests + "t1/").reply(401, errorBody("NOT_AUTHENTICATED", "sign in"));
    expectLabFailure<LabPermissionDeniedException>(failureOf(repo.fetchLaboratoryTestDetail("fac-1", "t1", "ten")),
                                                   "NOT_AUTHENTICATED", "sign in");
    // An empty id cannot form a path, so the call fails under its own failure text, with no route
    // registered for it.
    expectLabFailure<LabDomainRuleException>(failureOf(repo.approveResult("fac-1", "", "ten")), "DOMAIN_RULE_VIOLATION",
                                             "Failed to approve result: ");
}

TEST_F(TestResultRepositoriesTest, ResultReadsAndTheirFailures) {
    // 51 rows at 25 per page need three pages, as two hold 50. Dividing by the requested 10 would
    // give six.
    backend.on("GET", kResults).reply(200, envelope(Json{{"results", Json::array({Json{{"id", "rs1"}}})}, {"count", 51}}));
    auto repo = results();
    const auto page = runTask(repo.fetchResultSetsPage({"fac-1", 2, 10, "APPROVED", "CURE", {}, {}, {}}, "ten"));
    EXPECT_EQ(page.totalPages, 3);  // divided by the default 25, not by the 10 asked for
    // Status and stage are sent after the paging values, and the three unset filters leave no
    // trace.
    EXPECT_EQ(backend.lastRequest().rawQuery, "facility_id=fac-1&page=2&page_size=10&status=APPROVED&stage_code=CURE");

    backend.on("GET", kResults + "rs1/").reply(200, envelope(Json{{"id", "rs1"}, {"status", "VERIFIED"}}));
    EXPECT_EQ(runTask(repo.getResultSetDetail("fac-1", "rs1", "ten")).status, LabResultStatus::verified);
    EXPECT_EQ(backend.lastRequest().rawQuery, "facility_id=fac-1");
    // The server's own code is kept even though the 404 decides the exception type.
    backend.on("GET", kResults + "rs1/").reply(404, errorBody("RESULT_SET_MISSING", "gone"));
    expectLabFailure<LabNotFoundException>(failureOf(repo.getResultSetDetail("fac-1", "rs1", "ten")), "RESULT_SET_MISSING",
                                           "gone");
    // An unusable id counts as not found here, unlike in the sample repository, where it is a
    // domain rule failure.
    expectLabFailure<LabNotFoundException>(failureOf(repo.getResultSetDetail("fac-1", "..", "ten")), "NOT_FOUND",
                                           "Result set not found: ");

    // The number 5 is not a staged value and is skipped, leaving one entry.
    backend.on("GET", kResults + "rs1/staged-values/")
        .reply(200, envelope(Json::array({Json{{"parameter_code", "load"}, {"numeric_value", 3}}, 5})));
    EXPECT_EQ(runTask(repo.fetchStagedValues("fac-1", "rs1", "ten")).size(), 1u);
    // Tolerance ends at the list itself: an object in place of the array is a failure, not an
    // empty list.
    backend.on("GET", kResults + "rs1/staged-values/").reply(200, envelope(Json::object()));
    expectLabFailure<LabDomainRuleException>(failureOf(repo.fetchStagedValues("fac-1", "rs1", "ten")), "NETWORK_ERROR", "");
}

TEST_F(TestResultRepositoriesTest, ReportAndDownloadsPassClientFailuresThrough) {
    backend.on("POST", kResults + "rs1/generate-report/")
        .reply(200, envelope(Json{{"document_number", "RPT-1"}, {"document_uuid", "d1"}}));
    // Raw replies have no JSON envelope, and the bytes must come back unchanged. The id "d/1"
    // again checks the encoding.
    backend.on("GET", kDocuments + "d%2F1/pdf/").replyRaw(200, "%PDF-1.4 bytes", "application/pdf");
    backend.on("GET", kDocuments + "d1/docx/").replyRaw(200, "PK docx");
    auto repo = results();
    EXPECT_EQ(runTask(repo.generateReport("fac-1", "rs1", "ten")).at("document_number"), "RPT-1");
    EXPECT_EQ(backend.lastRequest().header("x-facility-id"), "fac-1");
    EXPECT_EQ(runTask(repo.downloadReportDocumentPdf("d/1", "ten")), QByteArray("%PDF-1.4 bytes"));
    // A document is requested by tenant and uuid alone, so the facility header used for the report
    // must not be sent.
    EXPECT_FALSE(backend.lastRequest().hasHeader("x-facility-id"));
    EXPECT_EQ(backend.lastRequest().header("x-tenant-id"), "ten");
    EXPECT_EQ(runTask(repo.downloadReportDocumentDocx("d1", "ten")), QByteArray("PK docx"));

    // Generation must let NuvraApiException through, where the other result calls map errors to
    // laboratory types.
    backend.on("POST", kResults + "rs1/generate-report/").reply(500, errorBody("SERVER_ERROR", "broken"));
    EXPECT_THROW(runTask(repo.generateReport("fac-1", "rs1", "ten")), NuvraApiException);
    // The same 404 status that gives LabNotFoundException for a result set must stay a client
    // exception for a download.
    backend.on("GET", kDocuments + "d1/docx/").reply(404, errorBody("NOT_FOUND", "no file"));
    EXPECT_THROW(runTask(repo.downloadReportDocumentDocx("d1", "ten")), NuvraApiException);
}

}  // namespace
}  // namespace nuvra::lab
