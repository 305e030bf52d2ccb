#include "modules/laboratory/infrastructure/repositories/api_lab_reporting_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_result_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_sample_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_laboratory_test_repository.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_stand_in_fixture.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace test;

using test::accounts::kFacilityAdmin;
using test::accounts::kViewer;

// The repositories' readers against the stand-in's own answers.
class LabWorkOnStandIn : public LabRepositoryStandInTest {};

TEST_F(LabWorkOnStandIn, IntakeStartAndReviewReadBackThroughTheRepositories) {
    ApiLabSampleRepository samples(clientFor(kFacilityAdmin));
    ApiLaboratoryTestRepository tests(clientFor(kFacilityAdmin));
    DirectSampleIntakeCommandDTO command;
    command.facilityId = demo::laboratoryFacilityId;
    command.requestUuid = "6f1c2a10-0000-4000-8000-00000000a003";
    command.sampleCount = 1;
    command.sampleTypeCode = "CONCRETE_CUBE";
    command.containerTypeCode = "MOULD";
    // The uuid made here is used by the receive, accept and detail calls that follow, so intake
    // has to succeed first.
    const auto created = runTask(samples.directIntakeSamples(command, demo::tenantId));
    // Guards the first element, which all the sample steps below read.
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].barcode, "LAB-2026-0003-S01");
    EXPECT_EQ(runTask(samples.receiveSample(demo::laboratoryFacilityId, created[0].uuid, std::nullopt, demo::tenantId)).status,
              LabSampleStatus::received);
    EXPECT_EQ(runTask(samples.acceptSample(demo::laboratoryFacilityId, created[0].uuid, std::nullopt, demo::tenantId)).status,
              LabSampleStatus::accepted);
    const auto detail = runTask(samples.getSampleDetail(demo::laboratoryFacilityId, created[0].uuid, demo::tenantId));
    // Read after intake, receipt and acceptance, when the custody history must hold three entries.
    EXPECT_EQ(detail.custodyLogs.size(), 3u);

    // Trailing filters are left out of the braces and keep their defaults, so only the status
    // narrows the page.
    const auto page =
        runTask(tests.fetchLaboratoryTestsPage({demo::laboratoryFacilityId, 1, 50, "READY_FOR_EXECUTION"}, demo::tenantId));
    // front() on an empty list is undefined behaviour, so the test stops here if no test is ready.
    ASSERT_FALSE(page.tests.empty());
    // The status filter narrows count but not countOfAll, so the second must be the larger.
    EXPECT_GT(page.countOfAll(), page.count);
    const QString testId = page.tests.front().id;
    EXPECT_EQ(runTask(tests.startExecution(demo::laboratoryFacilityId, testId, demo::tenantId)).status,
              LabTestStatus::inProgress);
    EXPECT_FALSE(runTask(tests.fetchRuntimeSchema(testId, demo::tenantId)).schema.fields.isEmpty());
    // The draft is ensured before it is saved, and saved before it is submitted for review.
    runTask(tests.ensureFinalDraft(demo::laboratoryFacilityId, testId, demo::tenantId));
    runTask(tests.saveFinalDraft(demo::laboratoryFacilityId, testId, Json{{"strength_mpa", 30}}, Json::object(), demo::tenantId));
    runTask(tests.submitForReview(demo::laboratoryFacilityId, testId, demo::tenantId));
    // verifyResult has deliberately not been called: submitting does not make the result VERIFIED,
    // so approval must be refused with the server's reason.
    expectLabFailure<LabDomainRuleException>(failureOf(tests.approveResult(demo::laboratoryFacilityId, testId, demo::tenantId)),
                                             "INVALID_TRANSITION", "The result is not VERIFIED");
}

TEST_F(LabWorkOnStandIn, ResultsDocumentsAndSnapshotsReadStrictly) {
    ApiLabResultRepository results(clientFor(kViewer));
    const auto page = runTask(results.fetchResultSetsPage({demo::laboratoryFacilityId, 1, 25, "APPROVED"}, demo::tenantId));
    // The approved cube result and the three in the other report states.
    ASSERT_EQ(page.items.size(), 4u);
    // Looks the set up by id, so the test does not depend on the order of the page.
    const auto issued = std::find_if(page.items.begin(), page.items.end(),
                                     [](const LabResultSetDTO& set) { return set.id == QLatin1String("rs-demo-4"); });
    // The iterator and then the optional uuid are asserted before use, as dereferencing either
    // when empty is undefined.
    ASSERT_NE(issued, page.items.end());
    ASSERT_TRUE(issued->documentUuid);
    const QByteArray pdf = runTask(results.downloadReportDocumentPdf(*issued->documentUuid, demo::tenantId));
    // Checks just the signature at the start, since the rest of the document is free to change.
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(runTask(results.fetchStagedValues(demo::laboratoryFacilityId, issued->id, demo::tenantId)).size(), 1u);
    // The report passes the client's failure through unmapped.
    EXPECT_THROW(runTask(results.generateReport(demo::laboratoryFacilityId, issued->id, demo::tenantId)), NuvraApiException);

    ApiLabReportingRepository reporting(clientFor(kViewer));
    LabAnalyticsQuery query;
    // Fixed bounds in UTC, far on either side of the demo data, keep the total independent of the
    // day and time zone of the run.
    query.from = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    query.to = QDateTime(QDate(2100, 12, 31), QTime(23, 59), Qt::UTC);
    query.facilityId = demo::laboratoryFacilityId;
    query.tenantId = demo::tenantId;
    // A century in days is past what the stand-in answers; months hold it.
    query.granularity = QStringLiteral("MONTH");
    // The eight workflow requests and the 32 the requests hub shows, and the 179 finished ones of the last 90 days.
    EXPECT_EQ(runTask(reporting.queryAnalytics(query)).summary.requestCount, 40 + 179);
    // Takes the organization as well as the facility, because the snapshot also counts approvals
    // pending at organization level.
    const auto center =
        runTask(reporting.fetchCommandCenterSnapshot(demo::laboratoryFacilityId, demo::organizationId, demo::tenantId));
    EXPECT_EQ(center.operationalKpis.organizationApprovalPendingRequests, 4);
    // The demo tests' ten execution stages, two of them cancelled.
    ASSERT_EQ(center.stagePerformance.size(), 10u);
    // Pins the order of the stages as well as their number.
    EXPECT_EQ(center.stagePerformance.front().stageCode, QStringLiteral("SIEVE_WASH"));
}

}  // namespace
}  // namespace nuvra::lab
