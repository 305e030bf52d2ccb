/*
 * Checks the archive page against a test backend, from the card geometry up to clicks, keys and
 * error banners. The fixture serves four documents, open() builds the tab and waits for them, and
 * the tests then act through the widgets and read back the cards, toasts and recorded requests.
 * Replies must be registered before the action that asks for them. The page tests run once in
 * English and once in Arabic, which also covers the mirrored layout.
 */
#include "platform/reporting/presentation/archive/dms_documents_archive_tab.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/network/client_test_support.h"
#include "platform/reporting/presentation/archive/dms_document_card_layout.h"
#include "platform/reporting/presentation/archive/dms_document_cards.h"
#include "platform/reporting/presentation/archive/dms_document_detail_dialog.h"
#include "platform/reporting/presentation/reporting_page_test_fixture.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace archive_tab_test {

using nuvra::testing::waitUntil;

// The list's path, and also the prefix of a document's own paths, such as d1/pdf/ below it.
const QString kList = QStringLiteral("/api/v1/document_management/documents/");

// Builds one document as the backend would send it, with version 2 listed before version 1. An
// empty hash leaves the version_hash key out altogether, which is the case of a document without a
// hash pill.
Json archived(const char* uuid, const char* code, const char* type, const char* status, const char* hash) {
    Json item = Json::object();
    item["uuid"] = uuid;
    item["document_code"] = code;
    item["document_type"] = type;
    item["status"] = status;
    item["approval_state"] = "NOT_REQUIRED";
    item["created_at"] = "2025-03-14T09:26:53.512Z";
    Json latest = Json{{"version_number", 2}};
    if (*hash) latest["version_hash"] = hash;
    item["versions"] = Json::array({latest, Json{{"version_number", 1}}});
    return item;
}

// The four documents differ where the rules do: a locked report with a hash, an approved
// certificate, a lower-case certificate type with the status ISSUED, and a draft of a type without
// a chip.
Json archive() {
    return Json::array({archived("d1", "LAB-RPT-0001", "LAB_TEST_REPORT", "LOCKED", "0123456789abcdef0123"),
                        archived("d2", "CERT-7", "CERTIFICATE", "APPROVED", ""),
                        archived("d3", "cert-low", "certificate", "ISSUED", ""), archived("d4", "MEMO-2", "MEMO", "DRAFT", "")});
}

// Pins the switch of layout to the pixel: 560 is the narrowest card with one row, and 559 already
// wraps.
TEST(DmsCardLayout, OneRowFrom560AndButtonsWrapBelowNarrower) {
    const QList<int> title = {90, 60, 50, 40};
    const QList<int> meta = {200, 120};
    const auto wide = dmsCardGeometry(560, title, meta, 24);
    const auto narrow = dmsCardGeometry(559, title, meta, 24);
    ASSERT_EQ(wide.buttons.size(), kDmsCardButtonCount);
    ASSERT_EQ(narrow.buttons.size(), kDmsCardButtonCount);
    // One row: the buttons sit beside the text, inside the card's height.
    EXPECT_LT(wide.buttons[0].top(), wide.metaItems.back().bottom());
    EXPECT_GT(wide.buttons[0].left(), wide.titleItems[0].right());
    // Narrower: below the text, at the end.
    EXPECT_GT(narrow.buttons[0].top(), narrow.metaItems.back().bottom());
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1: with an inset of
    // 12, the buttons end at 559 - 12 - 1 = 546.
    EXPECT_EQ(narrow.buttons.back().right(), 559 - 12 - 1);
    EXPECT_GT(narrow.height, wide.height);
    // In both layouts no title item may reach past the end of the last button.
    for (const auto& g : {wide, narrow})
        for (const QRect& item : g.titleItems) EXPECT_LE(item.right(), g.buttons.back().right()) << item.right();
}

class DmsDocumentsArchiveTabTest : public ReportingPageTest {
protected:
    void SetUp() override {
        startPageTest(QSize(900, 700));
        backend.on("GET", kList).reply(200, archive());
    }
    // The tab goes first, so its destructor runs while the page fixture is still up.
    void TearDown() override {
        tab.reset();
        endPageTest();
    }

    DmsDocumentsArchiveTab& open(int width = 900) {
        DmsDocumentsArchiveInputs inputs;
        inputs.tenantId = QStringLiteral("tenant-1");
        inputs.facilityId = QStringLiteral("fac-1");
        inputs.repository = std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl()));
        inputs.onNavigateToTemplate = [this](const QString& type) { templatesAsked << type; };
        window.resize(width, 700);
        tab = std::make_unique<DmsDocumentsArchiveTab>(std::move(inputs), &window);
        tab->resize(window.size());
        tab->show();
        // Not loading is also true before a load has begun, so the wait asks for documents as
        // well. A test with an empty archive could not use this helper.
        EXPECT_TRUE(
            waitUntil([&] { return !tab->controller()->state().loading && !tab->controller()->state().documents.isEmpty(); }));
        // Lets pending layout work finish, so that the cards have their final places before a test
        // clicks on them.
        QApplication::processEvents();
        return *tab;
    }
    // The codes in the order of the cards, after category and search have been applied.
    QStringList codes() const {
        QStringList out;
        for (const auto& document : tab->documentList()->cards()->documents()) out << document.documentCode;
        return out;
    }
    // The buttons are painted and not widgets, so the click goes to the viewport at the centre of
    // the named area. An invalid rectangle means that the row has no such area.
    void click(int row, const QString& area) {
        QApplication::processEvents();
        const QRect rect = tab->documentList()->hitAreaRect(row, area);
        ASSERT_TRUE(rect.isValid()) << area.toStdString();
        QTest::mouseClick(tab->documentList()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    bool errorToast() const { return toasts->current() && toasts->current()->type() == design::NuvraSnackBarType::error; }

    std::unique_ptr<DmsDocumentsArchiveTab> tab;
    QStringList templatesAsked;
};

// Shows that the counts and the filter are separate: the chips count four documents throughout,
// whatever the list is narrowed to.
TEST_P(DmsDocumentsArchiveTabTest, ChipsCountTheWholeListWhileTheSearchNarrowsIt) {
    open();
    EXPECT_EQ(codes(), (QStringList{"LAB-RPT-0001", "CERT-7", "cert-low", "MEMO-2"}));
    // Takes the last word of the chip's text, which is the count in either language.
    const auto count = [&](const char* category) { return tab->chip(QString::fromLatin1(category))->text().section(' ', -1); };
    EXPECT_EQ(count("ALL"), "4");
    EXPECT_EQ(count("CERTIFICATE"), "1");  // "certificate" keeps its case and counts as general
    // These are cert-low and MEMO-2.
    EXPECT_EQ(count("GENERAL"), "2");
    EXPECT_EQ(count("LOCKED"), "2");  // APPROVED counts as locked
    // Just MEMO-2: cert-low has the status ISSUED and counts neither as locked nor as draft.
    EXPECT_EQ(count("DRAFT"), "1");
    EXPECT_TRUE(tab->chip("ALL")->isSelected());
    EXPECT_TRUE(tab->chip("GENERAL")->isVisibleTo(tab.get()));
    screenshot(QStringLiteral("dms_archive"));

    tab->chip("CERTIFICATE")->click();
    EXPECT_EQ(codes(), QStringList{"CERT-7"});
    tab->chip("CERTIFICATE")->click();  // tapping the selected chip keeps it
    EXPECT_TRUE(tab->chip("CERTIFICATE")->isSelected());
    tab->chip("ALL")->click();

    auto* search = tab->findChild<QLineEdit*>("dms-search");
    // The blanks around the text are typed on purpose and must not spoil the match.
    QTest::keyClicks(search, "  0123456 ");  // inside the version hash
    EXPECT_EQ(codes(), QStringList{"LAB-RPT-0001"});
    EXPECT_EQ(count("ALL"), "4");
    search->setText("nothing");
    EXPECT_EQ(tab->shownContent()->objectName(), "dms-empty");
    search->clear();
    // One request for the whole test so far proves that chips and search work on the loaded list.
    EXPECT_EQ(backend.requestsTo("GET", kList).size(), 1u);

    // The lower-case certificate is shown as a certificate; other statuses show the draft pill.
    const DmsCardPills low = dmsCardPills(tab->documentList()->cards()->documents().at(2));
    const DmsCardPills cert = dmsCardPills(tab->documentList()->cards()->documents().at(1));
    EXPECT_EQ(low.typeLabel, cert.typeLabel);
    // The pill and the count differ here: ISSUED shows the draft pill, yet the draft chip above
    // counts 1 and leaves this document out.
    EXPECT_EQ(low.lockText, dmsText("dms_filter_status_draft"));
    EXPECT_EQ(cert.lockText, dmsText("dms_filter_status_locked"));
    const DmsCardPills hashed = dmsCardPills(tab->documentList()->cards()->documents().at(0));
    EXPECT_TRUE(hashed.hashPill);
    EXPECT_FALSE(cert.hashPill);
    // The tooltip ends with the first eight characters of the hash, 01234567 out of
    // 0123456789abcdef0123.
    EXPECT_TRUE(hashed.hashTooltip.endsWith(" [01234567...]")) << hashed.hashTooltip.toStdString();
    EXPECT_EQ(hashed.qrTooltip, dmsText("data_hub_doc_qr_verified"));
}

// Follows one document through the dialog, the preview and the Word download, then makes another
// one fail.
TEST_P(DmsDocumentsArchiveTabTest, DetailPreviewAndDownloadsWithoutScopeHeaders) {
    backend.on("GET", kList + "d1/pdf/").replyRaw(200, "%PDF-1.4 lab", "application/pdf");
    backend.on("GET", kList + "d1/docx/").replyRaw(200, "PK-word", "application/octet-stream");
    backend.on("GET", kList + "d4/pdf/").reply(404, Json{{"code", "NOT_FOUND"}, {"message", "No such document"}});
    // 520 is below the limit of 560, so the cards are in their wrapped layout and the clicks below
    // test its hit areas.
    open(520);
    screenshot(QStringLiteral("dms_archive_narrow"));

    DmsDocumentDetailDialog* detail = tab->showDocumentDetail(tab->documentList()->cards()->documents().at(0));
    ASSERT_TRUE(waitUntil([&] { return detail->isVisible(); }));
    EXPECT_EQ(detail->rowValue("dms_detail_code"), "LAB_TEST_REPORT");
    // The fixture gives the latest version the number 2 and lists two versions.
    EXPECT_EQ(detail->rowValue("dms_detail_version"), "v2 (2)");
    EXPECT_EQ(detail->rowValue("dms_detail_hash"), "0123456789abcdef0123");
    EXPECT_EQ(detail->rowValue("dms_detail_approval"), "NOT_REQUIRED");
    QStringList texts;
    for (QLabel* label : detail->findChildren<QLabel*>()) texts << label->text();
    for (auto* button : detail->findChildren<design::NuvraButton*>()) texts << button->params().label;
    for (auto* chip : tab->findChildren<design::NuvraChip*>()) texts << chip->text();
    texts << tab->findChild<QLineEdit*>("dms-search")->placeholderText();
    // A text that still looks like its translation key, with underscores or spelled out as words,
    // means that a translation is missing.
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains("dms_") || text.toLower().startsWith("dms ") || text.contains("data_hub"))
            << text.toStdString();
        EXPECT_FALSE(text.isEmpty());
    }
    nuvra::testing::saveScreenshot(detail, QStringLiteral("reporting"),
                                   QStringLiteral("dms_detail_") + QString::fromLatin1(GetParam()));
    // The dialog's button runs the tab's previewPdf(), so this also covers the handlers that
    // showDocumentDetail() sets up.
    detail->previewButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !files.opener->openedFiles.empty(); }));
    const QString opened = files.opener->openedFiles.front();
    EXPECT_TRUE(opened.startsWith(files.folder.path()));
    EXPECT_TRUE(opened.endsWith("LAB-RPT-0001.pdf")) << opened.toStdString();
    const auto preview = backend.requestsTo("GET", kList + "d1/pdf/").at(0);
    // Document files are fetched by their id alone, without the tenant and facility headers.
    EXPECT_FALSE(preview.hasHeader("x-tenant-id"));
    EXPECT_FALSE(preview.hasHeader("x-facility-id"));

    const QString target = files.folder.filePath("word.docx");
    // Queued before the click, because the save dialog asks for its answer as soon as the bytes
    // have arrived.
    files.dialogs->saveAnswers.push_back(target);
    click(0, DmsDocumentCardDelegate::kDownloadDocx);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(target); }));
    EXPECT_TRUE(files.dialogs->saveRequests.back().suggestedName.endsWith("LAB-RPT-0001.docx"));
    // The file can exist before the toast appears, so this is a second wait. It checks the type
    // too, as the information toast comes first.
    ASSERT_TRUE(waitUntil([&] { return toasts->current() && toasts->current()->type() == design::NuvraSnackBarType::success; }));

    // A failed download: the prefix and the failure's text.
    click(3, DmsDocumentCardDelegate::kDownloadPdf);
    ASSERT_TRUE(waitUntil([&] { return errorToast(); }));
    EXPECT_TRUE(toasts->current()->message().startsWith(dmsText("dms_msg_download_error") + ": "));

    // The link passes on the document type, not the code or the id.
    click(0, DmsDocumentCardDelegate::kViewTemplate);
    EXPECT_EQ(templatesAsked, QStringList{"LAB_TEST_REPORT"});
}

// Starts on the refresh button and moves into the list by Tab, where one widget holds the focus
// and a spot of row and area marks the painted button.
TEST_P(DmsDocumentsArchiveTabTest, TheKeyboardReachesTheLinkAndTheButtonsInReadingOrder) {
    open();
    // The refresh button stands before the list in the tab order.
    auto* refresh = tab->findChild<design::NuvraButton*>("dms-refresh");
    refresh->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(refresh, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tab->documentList());
    ASSERT_EQ(tab->documentList()->keyboard()->spot(), (design::CardFocusSpot{0, 0}));
    EXPECT_EQ(tab->documentList()->keyboard()->focusedName(), dmsText("data_hub_view_template"));
    QTest::keyClick(tab->documentList(), Qt::Key_Return);
    EXPECT_EQ(templatesAsked, QStringList{"LAB_TEST_REPORT"});
    // In Arabic the next button in reading order lies to the left.
    const Qt::Key forward = QString::fromLatin1(GetParam()) == "ar" ? Qt::Key_Left : Qt::Key_Right;
    // Area 0 is the template link, and four steps on from it stands the preview button.
    for (int i = 0; i < 4; ++i) QTest::keyClick(tab->documentList(), forward);
    EXPECT_EQ(tab->documentList()->keyboard()->focusedName(), dmsText("dms_preview_modal"));
}

TEST_P(DmsDocumentsArchiveTabTest, AFailedReloadKeepsTheListUnderTheBanner) {
    open();
    // Registered after open(), so the first load succeeds and just the refresh meets the 500.
    backend.on("GET", kList).reply(500, Json{{"code", "DOWN"}, {"message", "Archive down"}});
    tab->findChild<design::NuvraButton*>("dms-refresh")->click();
    // Waits for the error and for the end of loading, since the spinner would otherwise still
    // cover the list.
    ASSERT_TRUE(waitUntil([&] { return tab->controller()->state().error.has_value() && !tab->controller()->state().loading; }));
    QApplication::processEvents();
    EXPECT_TRUE(tab->findChild<QWidget*>("dms-error")->isVisibleTo(tab.get()));
    EXPECT_FALSE(tab->errorLabel()->text().isEmpty());
    // The four documents of the first load are still there below the banner.
    EXPECT_EQ(codes().size(), 4);
    screenshot(QStringLiteral("dms_archive_error"));
}

// The parameter picks the interface language, and it also names the dialog's screenshot and the
// arrow key used above.
INSTANTIATE_TEST_SUITE_P(Languages, DmsDocumentsArchiveTabTest, ::testing::Values("en", "ar"));

}  // namespace archive_tab_test
}  // namespace nuvra::reporting
