#include "platform/errors/nuvra_api_exception.h"
#include "platform/reporting/repositories/stand_in_repository_fixture.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"

#include <QCryptographicHash>
#include <QThread>
#include <QTime>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using nuvra::testing::runTask;

const QString& kMonthly = nuvra::testing::demo_ids::monthlyReportTemplate;

// The whole of 2026 up to its last millisecond. The runnable-report calls take their parameters as
// ready JSON, so the dates are written here in the repository's UTC form.
Json lastYear() { return Json{{"date_from", "2026-01-01T00:00:00.000Z"}, {"date_to", "2026-12-31T23:59:59.999Z"}}; }

// The hub's calls through the repository, against the stand-in as its own
// process, signed in as the laboratory director.
class RunnableReportsAgainstStandIn : public StandInRepositoryTest {
protected:
    RunnableReportsAgainstStandIn() : StandInRepositoryTest(QStringLiteral("lab.director@demo.nuvra.local")) {}
};

TEST_F(RunnableReportsAgainstStandIn, ListDetailAndPreviewOfTheMonthlyReport) {
    const QList<RunnableReportSummary> reports = runTask(repository->runnableReports(scope));
    // The list may hold other reports too, so the test just looks for this one.
    bool listed = false;
    for (const RunnableReportSummary& report : reports) listed = listed || report.reportUuid == kMonthly;
    EXPECT_TRUE(listed);

    const RunnableReportDetail detail = runTask(repository->runnableReportDetail(scope, kMonthly));
    EXPECT_EQ(detail.summary.code, QStringLiteral("LAB-MONTHLY"));
    EXPECT_EQ(detail.supportedLanguages, (QStringList{QStringLiteral("ar"), QStringLiteral("en")}));
    EXPECT_EQ(detail.boundQueryCount, 4);

    const ReportPreviewResult preview = runTask(repository->previewRunnableReport(scope, kMonthly, lastYear()));
    QStringList kinds;
    for (const ReportPreviewProjection& projection : preview.projections) kinds << projection.kind;
    // The order matters, because the checks below pick projections by position: 0 is a scalar, 4
    // the table and 5 the chart.
    EXPECT_EQ(kinds, (QStringList{"SCALAR", "SCALAR", "SCALAR", "SCALAR", "TABLE", "CHART"}));
    const ReportPreviewProjection& count = preview.projections.front();
    // Ends the test on a missing value, since the next lines dereference the optional.
    ASSERT_TRUE(count.value.has_value());
    EXPECT_TRUE(count.value->is_number_integer());
    EXPECT_GT(count.value->get<qint64>(), 0) << "the demo requests of the year";
    EXPECT_EQ(preview.projections[4].columns.size(), 2);
    EXPECT_FALSE(preview.projections[5].series.isEmpty()) << "the demo samples by material";
}

TEST_F(RunnableReportsAgainstStandIn, GeneratedFilesDownloadWithTheTenantHeader) {
    const ReportGenerationResult generated =
        runTask(repository->generateRunnableReport(scope, kMonthly, QStringLiteral("ar"), lastYear()));
    EXPECT_FALSE(generated.executionUuid.isEmpty());
    EXPECT_GT(generated.rowCount, 0);
    // Downloads are addressed by tenant and file alone; the facility plays no part.
    const QByteArray pdf = runTask(repository->downloadArtifact(scope.tenantId, generated.artifacts()["pdf"].fileUuid));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("NotoSansArabic")) << "drawn in Arabic with the bundled face";
    const QByteArray docx = runTask(repository->downloadArtifact(scope.tenantId, generated.artifacts()["docx"].fileUuid));
    EXPECT_TRUE(docx.startsWith("PK")) << "a Word (zip) package";
    // The same file asked for under a different tenant id must be refused.
    EXPECT_THROW(runTask(repository->downloadArtifact(QStringLiteral("6f1c2a10-0000-4000-8000-0000000000ff"),
                                                      generated.artifacts()["pdf"].fileUuid)),
                 NuvraApiException);
}

TEST_F(RunnableReportsAgainstStandIn, IssuedDocumentsListAndDownload) {
    const QList<DmsDocumentItem> documents = runTask(repository->fetchDmsDocuments(scope));
    QStringList types;
    for (const DmsDocumentItem& document : documents) types << document.documentType;
    EXPECT_TRUE(types.contains(QStringLiteral("CERTIFICATE")));
    EXPECT_TRUE(types.contains(QStringLiteral("CALIBRATION_RECORD")));
    // Both flags are checked after the loop, so the test cannot pass merely because no document
    // reached the checks inside it.
    bool lockedReport = false;
    bool draft = false;
    for (const DmsDocumentItem& document : documents) {
        if (document.isDraft()) {
            draft = true;
            EXPECT_FALSE(document.hasCryptographicLock()) << document.documentCode.toStdString();
        }
        if (document.documentType != u"LAB_TEST_REPORT" || !document.isLocked()) continue;
        // At 300 ms past the second the wait is 1000 - 300 + 20 = 720 ms, which ends 20 ms into
        // the next second.
        lockedReport = true;
        // Into the next second, where a PDF drawn again would differ from the one listed.
        QThread::msleep(1000 - QTime::currentTime().msec() + 20);
        const QByteArray pdf = runTask(repository->downloadDmsDocument(document.uuid, true));
        // The listed hash is the lowercase hex SHA-256 of the PDF bytes, so the download must
        // match the listed version byte for byte.
        EXPECT_EQ(QString::fromLatin1(QCryptographicHash::hash(pdf, QCryptographicHash::Sha256).toHex()), document.versionHash);
        // With false the call fetches the docx form, which is checked just for having content.
        EXPECT_FALSE(runTask(repository->downloadDmsDocument(document.uuid, false)).isEmpty());
    }
    EXPECT_TRUE(lockedReport) << "the laboratory's issued result report";
    EXPECT_TRUE(draft);
}

}  // namespace
}  // namespace nuvra::reporting
