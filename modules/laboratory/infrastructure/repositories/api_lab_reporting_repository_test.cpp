/*
 * Checks the reporting repository in two parts: the static body builder alone, without a backend,
 * and then both calls against a scripted one. The second part starts with good answers and then
 * replaces them to see which laboratory failure comes out.
 */
#include "modules/laboratory/infrastructure/repositories/api_lab_reporting_repository.h"

#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace test;

const QString kReports = QStringLiteral("/api/v1/laboratory/reports/");

TEST(LabReportingBodyTest, RangeIsSentInUtcAndFiltersOnlyWhenGiven) {
    // The offset is in seconds: 3 * 3600 = 10800, or UTC+03:00. The start therefore falls on the
    // previous day in UTC, at 21:00 on 30 April, while the end stays on 31 May at 20:59:59.999.
    const QTimeZone plusThree(3 * 3600);
    LabAnalyticsQuery query;
    query.from = QDateTime(QDate(2024, 5, 1), QTime(0, 0), plusThree);
    query.to = QDateTime(QDate(2024, 5, 31), QTime(23, 59, 59, 999), plusThree);
    Json body = ApiLabReportingRepository::analyticsBody(query);
    // Comparing the dumped text also fixes the key order, which is the order of insertion in
    // analyticsBody. DAY was not set above, so it is the query's default.
    EXPECT_EQ(body.dump(), R"({"dataset":"laboratory.overview","date_from":"2024-04-30T21:00:00.000Z",)"
                           R"("date_to":"2024-05-31T20:59:59.999Z","granularity":"DAY","filters":{}})");
    query.projectName = "Bridge";
    query.testDefinitionCode = "CUBE";
    body = ApiLabReportingRepository::analyticsBody(query);
    EXPECT_EQ(body.at("filters").dump(), R"({"project_name":"Bridge","test_definition_code":"CUBE"})");
}

using ReportingRepositoryTest = LabRepositoryTest<ApiLabReportingRepository>;

TEST_F(ReportingRepositoryTest, SnapshotsAndFailures) {
    backend.on("POST", kReports + "analytics-query/").reply(200, envelope(Json{{"summary", {{"request_count", 4}}}}));
    backend.on("GET", kReports + "command-center/").reply(200, envelope(Json{{"trends", {{"current_period_value", 3}}}}));
    auto repo = repository();
    LabAnalyticsQuery query;
    query.from = QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC);
    query.to = query.from.addDays(1);
    query.facilityId = "fac-1";
    query.tenantId = "ten-1";
    EXPECT_EQ(runTask(repo.queryAnalytics(query)).summary.requestCount, 4);
    EXPECT_EQ(backend.lastRequest().header("x-facility-id"), "fac-1");
    EXPECT_EQ(runTask(repo.fetchCommandCenterSnapshot("fac-1", std::nullopt, "ten-1")).trends.currentPeriodValue, 3);
    // A missing organization leaves the query string empty, not an organization_id without a
    // value.
    EXPECT_TRUE(backend.lastRequest().rawQuery.isEmpty());
    runTask(repo.fetchCommandCenterSnapshot("fac-1", QStringLiteral("org-1"), "ten-1"));
    EXPECT_EQ(backend.lastRequest().rawQuery, "organization_id=org-1");

    // The count is text instead of a number. It is not converted, and the unreadable answer counts
    // as a client failure.
    backend.on("POST", kReports + "analytics-query/").reply(200, envelope(Json{{"summary", {{"request_count", "4"}}}}));
    expectLabFailure<LabDomainRuleException>(failureOf(repo.queryAnalytics(query)), "NETWORK_ERROR", "");
    // Here a 400 gives the general domain exception, where the catalog repository gives a
    // validation exception.
    backend.on("POST", kReports + "analytics-query/").reply(400, errorBody("BAD_RANGE", "range"));
    expectLabFailure<LabDomainRuleException>(failureOf(repo.queryAnalytics(query)), "BAD_RANGE", "range");
    backend.on("GET", kReports + "command-center/").reply(403, errorBody("FORBIDDEN", "no"));
    expectLabFailure<LabPermissionDeniedException>(failureOf(repo.fetchCommandCenterSnapshot("fac-1", std::nullopt, "t")),
                                                   "FORBIDDEN", "no");
}

}  // namespace
}  // namespace nuvra::lab
