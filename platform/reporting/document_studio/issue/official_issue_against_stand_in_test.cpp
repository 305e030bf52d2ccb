/*
 * Walks one report through generation, conversion, approval request, approval and archive listing,
 * as a single test whose steps build on each other. The execution id from the first step is used
 * by the request, both decisions and the final status check, so the steps cannot be reordered. Two
 * signed-in repositories take part: the fixture's one for the requester and a second one for the
 * approver. Expected refusals are turned into code strings, so they are compared like ordinary
 * values.
 */
#include "platform/errors/nuvra_api_exception.h"
#include "platform/reporting/repositories/stand_in_repository_fixture.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"

#include <QCryptographicHash>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using nuvra::testing::runTask;

const QString& kMonthly = nuvra::testing::demo_ids::monthlyReportTemplate;
const QString& kAdmin = nuvra::testing::demo_ids::users::administrator;

// Fixed to midnight UTC in 2026, so the reporting range does not shift with the time zone of the
// machine.
QDateTime at(int month, int day) { return QDateTime(QDate(2026, month, day), QTime(0, 0), QTimeZone::utc()); }

QString codeOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const NuvraApiException& api) {
        return api.error().code;
    } catch (...) {
        // The angle brackets keep this marker apart from the upper-case codes the test expects.
        return QStringLiteral("<other>");
    }
}

// Runs the task to its end and drops its result; only the way it ended matters. A call that
// succeeds where a refusal was expected then fails the comparison with a readable "<accepted>".
template <typename T>
QString refusalOf(QCoro::Task<T> task) {
    try {
        runTask(std::move(task));
    } catch (...) {
        return codeOf(std::current_exception());
    }
    return QStringLiteral("<accepted>");
}

// The studio's execution, conversion and official issue through the client's
// repository against the stand-in as its own process: lab.admin@ generates and
// asks admin@, who approves.
class OfficialIssueAgainstStandIn : public StandInRepositoryTest {
protected:
    OfficialIssueAgainstStandIn() : StandInRepositoryTest(QStringLiteral("lab.admin@demo.nuvra.local")) {}
};

TEST_F(OfficialIssueAgainstStandIn, ExecuteAskApproveAndTheArchiveListsIt) {
    const ReportGenerationResult generated =
        runTask(repository->executeDocumentStudioBundle(scope, kMonthly, QStringLiteral("en"), at(1, 1), at(12, 31)));
    ASSERT_FALSE(generated.executionUuid.isEmpty());
    // These bytes are the input of both conversions below.
    const QByteArray word = runTask(repository->downloadArtifact(scope.tenantId, generated.artifacts().value("docx").fileUuid));

    // The generated Word file converts at once and through a task.
    EXPECT_TRUE(runTask(repository->convertDocument(scope, word)).startsWith("%PDF"));
    const QString task = QString::fromStdString(runTask(repository->convertDocumentAsync(scope, word)).value("taskId", ""));
    ASSERT_FALSE(task.isEmpty());
    QStringList states;
    // There is no wait between the polls, so the test relies on a fixed series of answers: three
    // times RUNNING, then SUCCESS on the fourth request.
    for (int poll = 0; poll < 4; ++poll)
        states << QString::fromStdString(runTask(repository->getConversionTaskStatus(scope, task)).value("status", ""));
    EXPECT_EQ(states, (QStringList{"RUNNING", "RUNNING", "RUNNING", "SUCCESS"}));
    EXPECT_EQ(refusalOf(repository->convertDocument(scope, QByteArray("no word file"))), QStringLiteral("INVALID_DOCX"));

    QStringList approvers;
    for (const DocumentStudioApprover& approver : runTask(repository->issueApprovers(scope, kMonthly)))
        approvers << approver.uuid;
    // The administrator has to be on offer for this template before being named in the request.
    EXPECT_TRUE(approvers.contains(kAdmin));
    const DocumentStudioIssueStatus pending =
        runTask(repository->requestIssue(scope, kMonthly, generated.executionUuid, QStringList{kAdmin}));
    EXPECT_EQ(pending.state, DocumentStudioIssueState::pending);
    // One approver was named, so the approval has one step.
    EXPECT_EQ(pending.totalSteps, 1);
    // Repeating the request while the first one is pending is refused.
    EXPECT_EQ(refusalOf(repository->requestIssue(scope, kMonthly, generated.executionUuid, QStringList{kAdmin})),
              QStringLiteral("ALREADY_REQUESTED"));
    // The requester is signed in here, but the current step belongs to the administrator.
    EXPECT_EQ(refusalOf(repository->decideIssue(scope, kMonthly, generated.executionUuid, QStringLiteral("APPROVE"), QString())),
              QStringLiteral("NOT_YOUR_TURN"));

    // From here on "admin" acts as the approver, while "repository" stays signed in as the
    // requester.
    const auto admin = signedInAs(QStringLiteral("admin@demo.nuvra.local"));
    ASSERT_NE(admin, nullptr);
    const DocumentStudioIssueStatus latest = runTask(admin->issueLatest(scope, kMonthly));
    EXPECT_EQ(latest.executionUuid, generated.executionUuid) << "the approver finds it from the template";
    // A rejection with an empty reason is refused and must leave the request pending, or the
    // approval that follows could not succeed.
    EXPECT_EQ(refusalOf(admin->decideIssue(scope, kMonthly, generated.executionUuid, QStringLiteral("REJECT"), QString())),
              QStringLiteral("REASON_REQUIRED"));
    const DocumentStudioIssueStatus issued =
        runTask(admin->decideIssue(scope, kMonthly, generated.executionUuid, QStringLiteral("APPROVE"), QString()));
    // With a single step, this one approval completes the issue.
    EXPECT_EQ(issued.state, DocumentStudioIssueState::issued);
    // Has to stop the test when empty, because the id is dereferenced for the download.
    ASSERT_TRUE(issued.officialPdfFileUuid.has_value());
    EXPECT_FALSE(issued.verificationUrl.isEmpty());
    const QByteArray pdf = runTask(admin->downloadArtifact(scope.tenantId, *issued.officialPdfFileUuid));
    EXPECT_TRUE(pdf.startsWith("%PDF"));

    // Read back as the requester: the archive lists the issued document.
    bool listed = false;
    for (const DmsDocumentItem& document : runTask(repository->fetchDmsDocuments(scope))) {
        // The archive may hold other documents, so the official number picks out the one issued
        // here.
        if (document.documentCode != issued.officialNumber) continue;
        listed = true;
        EXPECT_EQ(document.documentType, QStringLiteral("LAB_TEST_REPORT"));
        EXPECT_TRUE(document.isLocked());
        // The archive's hash is the lower-case hex SHA-256 of the very PDF bytes the approver
        // downloaded, which ties the entry to that file.
        EXPECT_EQ(document.versionHash, QString::fromLatin1(QCryptographicHash::hash(pdf, QCryptographicHash::Sha256).toHex()));
    }
    // Without this check, an archive lacking the document would pass, since the expectations in
    // the loop would never run.
    EXPECT_TRUE(listed) << issued.officialNumber.toStdString();
    EXPECT_EQ(runTask(repository->issueStatus(scope, kMonthly, generated.executionUuid)).officialNumber, issued.officialNumber);
}

}  // namespace
}  // namespace nuvra::reporting
