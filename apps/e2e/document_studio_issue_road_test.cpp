// The official issue of the demo template, walked in Turkish: lab.admin@
// opens it from the library, generates it and asks for approval; the
// laboratory director approves it in the studio; the hub's archive
// then holds the issued document, whose PDF is the generated report with its
// official number, its Arabic title and a QR code that the stand-in verifies.

#include "apps/e2e/document_studio_road_steps.h"
#include "platform/identifications/codecs/barcode_reader.h"
#include "platform/reporting/presentation/archive/dms_document_cards.h"
#include "platform/reporting/presentation/archive/dms_documents_archive_tab.h"
#include "testing/pdf_page_image.h"

#include <QCheckBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>

namespace nuvra::e2e {
namespace {

using reporting::PlatformDocumentStudioPage;

const char kArabicTitle[] = "التقرير الشهري للمختبر";
const char kArabicMark[] = "وثيقة رسمية";

class DocumentStudioIssueRoad : public DocumentStudioRoadSteps {
protected:
    DocumentStudioIssueRoad() : DocumentStudioRoadSteps(OpenedFiles::kept, "document_studio/issue") {}

    // The address called as anyone would, without signing in: its status and body.
    static std::pair<int, Json> calledPublicly(const QString& address) {
        QNetworkAccessManager network;
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(address)));
        waitUntil([&] { return reply->isFinished(); }, 10s);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return {status, Json::parse(body.constBegin(), body.constEnd(), nullptr, false)};
    }
};

// Run in a process of its own (see CMakeLists.txt).
TEST_F(DocumentStudioIssueRoad, TheDemoTemplateIsGeneratedApprovedIssuedArchivedAndVerifiedInTurkish) {
    QString uuid;
    PlatformDocumentStudioPage* page = openMonthlyAs("lab.admin@demo.nuvra.local", "tr", uuid);
    ASSERT_NE(page, nullptr);
    settledScreenshot("issue_road_studio_tr");

    // Generated in Turkish: the report itself is opened, its content past the header.
    page->generateDocument();
    ASSERT_TRUE(waitAnsweringInputs([&] { return !opener->openedFiles.empty(); }, 60s)) << "the generated PDF is opened";
    const QByteArray generated = newestOpenedFile();
    ASSERT_TRUE(generated.startsWith("%PDF-"));
    const QString generatedText = nuvra::testing::pdfText(generated);
    EXPECT_TRUE(generatedText.contains(QStringLiteral("Requests by status"))) << generatedText.toStdString();
    ASSERT_TRUE(page->runtime()->previewRunner->lastExecutionUuid().has_value());

    // Approval is asked of the laboratory director; no lookup-only person is offered.
    const QString director = QStringLiteral("6f1c2a10-0000-4000-8000-000000001008");
    reporting::DocumentStudioIssueDialog* chooser = openIssueDialog(page);
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(waitUntil([&] { return shownIn<QCheckBox>(chooser, QStringLiteral("issue-approver-") + director); }, 20s));
    for (QCheckBox* offered : chooser->findChildren<QCheckBox*>())
        EXPECT_FALSE(offered->objectName().contains(QStringLiteral("-000000004"))) << offered->objectName().toStdString();
    closeIssueDialog(chooser);

    // The approver opens the same template in the studio and approves: it is issued.
    PlatformDocumentStudioPage* approverPage = nullptr;
    QString officialNumber;
    issueThroughTheDirector(page, uuid, QStringLiteral("issue_road_tr"), approverPage, officialNumber);
    if (HasFatalFailure()) return;

    // The archive lists it; its PDF is the generated report with the official number.
    reporting::DmsDocumentsArchiveTab* archive = nullptr;
    std::optional<reporting::DmsDocumentItem> listed;
    findInTheArchive(officialNumber, archive, listed);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(listed->isLocked());
    settledScreenshot("issue_road_archive_tr");
    const std::size_t openedBefore = opener->openedFiles.size();
    nuvra::testing::runTask(archive->previewPdf(*listed));
    ASSERT_TRUE(waitUntil([&] { return opener->openedFiles.size() > openedBefore; }, 20s)) << "its PDF is opened";
    const QByteArray official = newestOpenedFile();
    const QString officialText = nuvra::testing::pdfText(official);
    EXPECT_TRUE(officialText.contains(officialNumber)) << officialText.toStdString();
    EXPECT_TRUE(officialText.contains(QStringLiteral("Requests by status"))) << "the report's own content";
    EXPECT_FALSE(officialText.contains(QStringLiteral("????")));
    EXPECT_TRUE(officialText.contains(QStringLiteral("Issued by the laboratory"))) << "the template's own footer";
    EXPECT_TRUE(officialText.normalized(QString::NormalizationForm_KC).contains(QString::fromUtf8(kArabicMark)))
        << "the Arabic official mark is drawn";
    const QImage firstPage = nuvra::testing::pdfPageImage(official);
    ASSERT_FALSE(firstPage.isNull());
    EXPECT_TRUE(firstPage.save(QDir(artifacts).filePath(QStringLiteral("issue_road_official_pdf_page1.png"))));

    // Its QR code holds the verification address, which the stand-in answers to anyone.
    const std::vector<identifications::DecodedBarcode> codes = identifications::readBarcodes(firstPage);
    ASSERT_EQ(codes.size(), 1u) << "one QR code on the first page";
    const QString address = codes.front().text;
    EXPECT_TRUE(address.startsWith(origin)) << address.toStdString() << " is not at " << origin.toStdString();
    const auto [status, verified] = calledPublicly(address);
    ASSERT_EQ(status, 200) << verified.dump();
    EXPECT_EQ(QString::fromStdString(verified["data"].value("document_number", "")), officialNumber);
    EXPECT_EQ(QString::fromStdString(verified["data"].value("title", "")), QString::fromUtf8(kArabicTitle));
    EXPECT_EQ(verified["data"].value("status", ""), "VALID");
    EXPECT_FALSE(verified["data"].value("issued_at", "").empty());
    signOutOfTheLaboratory();
}

}  // namespace
}  // namespace nuvra::e2e
