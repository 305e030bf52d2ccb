/*
 * Checks the reporting, document studio and attachment calls together: one table compares complete
 * paths and verbs, and a second list runs the builders with ids that must be refused. The
 * comparison and the bad ids come from the shared test support, so a new call needs a row in the
 * table and, if it takes an id, a builder in the list.
 */
#include "platform/common/api_path.h"
#include "platform/network/endpoints/document_studio_endpoints.h"
#include "platform/network/endpoints/endpoint_case_test_support.h"
#include "platform/network/endpoints/file_endpoints.h"
#include "platform/network/endpoints/report_execution_endpoints.h"
#include "platform/network/endpoints/statistical_report_endpoints.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

namespace S = StatisticalReportEndpoints;
namespace D = DocumentStudioEndpoints;
namespace R = ReportExecutionEndpoints;

TEST(ReportingEndpoints, PathsAndVerbs) {
    // Some rows are there for an edge case. An empty application leaves out the whole query,
    // "a&b=c" must stay one value as "a%26b%3Dc", and "+" goes out as "%2B" because form decoding
    // would read it as a blank. Ids with "/", "?" or a blank must remain one segment.
    // previewUnsavedQuery() and previewQuery() differ by the id before "preview/", so mixing them
    // up shows in the path.
    const EndpointCase cases[] = {
        {S::queriesList("laboratory.construction"), "/api/v1/reporting/queries/?application=laboratory.construction",
         HttpMethod::get},
        {S::queriesList(""), "/api/v1/reporting/queries/", HttpMethod::get},
        {S::queriesList("a&b=c"), "/api/v1/reporting/queries/?application=a%26b%3Dc", HttpMethod::get},
        {S::queryDetail("q1"), "/api/v1/reporting/queries/q1/", HttpMethod::get},
        {S::queryParameters("a/b"), "/api/v1/reporting/queries/a%2Fb/parameters/", HttpMethod::get},
        {S::previewQuery("q1"), "/api/v1/reporting/queries/q1/preview/", HttpMethod::post},
        {S::updateQuery("q1"), "/api/v1/reporting/queries/q1/", HttpMethod::put},
        {S::duplicateQuery("q1"), "/api/v1/reporting/queries/q1/duplicate/", HttpMethod::post},
        {S::deleteQuery("q 1"), "/api/v1/reporting/queries/q%201/", HttpMethod::delete_},
        {S::applicationCatalog("lab&x=1", "m+1"),
         "/api/v1/reporting/semantic/catalog/?application=lab%26x%3D1&semantic_model=m%2B1", HttpMethod::get},
        {S::createQuery(), "/api/v1/reporting/queries/", HttpMethod::post},
        {S::previewUnsavedQuery(), "/api/v1/reporting/queries/preview/", HttpMethod::post},
        {S::validateQuery(), "/api/v1/reporting/queries/validate/", HttpMethod::post},
        {S::dataSources(), "/api/v1/reporting/semantic/data-sources/", HttpMethod::get},
        {D::list(), "/api/v1/reporting/document-studio/", HttpMethod::get},
        {D::create(), "/api/v1/reporting/document-studio/", HttpMethod::post},
        {D::retrieve("r1"), "/api/v1/reporting/document-studio/r1/", HttpMethod::get},
        {D::update("r1"), "/api/v1/reporting/document-studio/r1/", HttpMethod::patch},
        {D::remove("r1"), "/api/v1/reporting/document-studio/r1/", HttpMethod::delete_},
        {D::execute("r1"), "/api/v1/reporting/document-studio/r1/execute/", HttpMethod::post},
        {D::issueApprovers("r1"), "/api/v1/reporting/document-studio/r1/issue-approvers/", HttpMethod::get},
        {D::issueLatest("r1"), "/api/v1/reporting/document-studio/r1/issue-latest/", HttpMethod::get},
        {D::issueStatus("r1", "e/1"), "/api/v1/reporting/document-studio/r1/executions/e%2F1/issue/", HttpMethod::get},
        {D::issueRequest("r1", "e1"), "/api/v1/reporting/document-studio/r1/executions/e1/issue-request/", HttpMethod::post},
        {D::issueDecision("r1", "e1"), "/api/v1/reporting/document-studio/r1/executions/e1/issue-decision/", HttpMethod::post},
        {D::convert(), "/api/v1/reporting/document-studio/convert/", HttpMethod::post},
        {D::taskStatus("t1"), "/api/v1/reporting/document-studio/tasks/t1/", HttpMethod::get},
        {R::list(), "/api/v1/reporting/reports/?applicationCode=laboratory.construction", HttpMethod::get},
        {R::detail("r1"), "/api/v1/reporting/reports/r1/", HttpMethod::get},
        {R::generate("r1"), "/api/v1/reporting/reports/r1/generate/", HttpMethod::post},
        {R::preview("r1"), "/api/v1/reporting/reports/r1/preview/", HttpMethod::post},
        {FileEndpoints::download("f?1"), "/api/v1/files/attachments/f%3F1/download/", HttpMethod::get},
    };
    // Also checks on each row that the call asks for credentials and sets no time-out of its own.
    expectEndpointCases(cases);
}

TEST(ReportingEndpoints, RefusedIdsThrow) {
    // Each entry takes one id, so calls with two ids are wrapped in lambdas that hold the other
    // one at a valid value. The exception can then come only from the id under test: the second
    // one for issueStatus() and issueDecision(), the first for issueRequest().
    const OneIdEndpoint builders[] = {
        S::queryDetail,
        S::queryParameters,
        S::previewQuery,
        S::updateQuery,
        S::duplicateQuery,
        S::deleteQuery,
        D::retrieve,
        D::update,
        D::remove,
        D::execute,
        D::issueApprovers,
        D::issueLatest,
        D::taskStatus,
        R::detail,
        R::generate,
        R::preview,
        FileEndpoints::download,
        [](const QString& id) { return D::issueStatus("r1", id); },
        [](const QString& id) { return D::issueRequest(id, "e1"); },
        [](const QString& id) { return D::issueDecision("r1", id); },
    };
    // Calls each builder with an empty id, "." and "..", and expects InvalidPathSegment each time.
    // The list for two-id builders keeps its empty default, since the lambdas above already take a
    // single id.
    expectRefusedIds(builders);
}

}  // namespace
}  // namespace nuvra
