// The laboratory's report runs in the running program against the stand-in:
// the director runs the monthly template from the hub's templates tab (a
// period picked, a preview, a generation, its PDF opened and its Word file
// saved) and reads the issued documents tab; the administrator renames a
// template and the list shows the stand-in's new name.

#include "apps/e2e/laboratory_road_fixture.h"
#include "platform/common/file_dialog_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/external/platform_file_environment.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_save_dialog.h"
#include "platform/reporting/presentation/archive/dms_document_cards.h"
#include "platform/reporting/presentation/archive/dms_document_detail_dialog.h"
#include "platform/reporting/presentation/archive/dms_documents_archive_tab.h"
#include "platform/reporting/presentation/execution_hub/report_execution_hub_page.h"
#include "platform/reporting/presentation/execution_hub/runnable_report_cards.h"
#include "testing/screenshots.h"

#include <QCalendarWidget>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>

namespace nuvra::e2e {
namespace {

using reporting::ReportExecutionHubPage;
using reporting::RunnableReportCardDelegate;

// Drives the execution hub through its widgets and checks each outcome in the controller's state,
// in files on disk or in the archive's list. The helpers switch the hub's tab, turn a report code
// into a row and click that row's card; the tests then wait on state before reading it, because
// previews, runs and fetches finish later. The first test puts its file doubles in place before it
// opens the laboratory, then goes from preview to generation to files, each step using what the
// one before produced. Both tests find the template by this code, since its display name is what
// the second one changes.
const QString kMonthly = QStringLiteral("LAB-MONTHLY");

// Shared steps for the two tests. A fatal assertion inside a helper ends only that helper, so
// tests check HasFatalFailure() after calling openCard.
class ReportExecutionRoad : public LaboratoryRoad {
protected:
    // Opened PDFs are kept by `opener`; the save dialog answers from `saveDialog`.
    void scriptFiles() {
        keepOpenedFiles();
        saveDialog = std::make_shared<ScriptedFileDialogService>();
        // The environment is copied, changed in one member and set back, so its other members keep
        // the values they had.
        PlatformFileEnvironment environment = PlatformFileEnvironment::current();
        environment.saveDialog = saveDialog;
        PlatformFileEnvironment::setCurrent(environment);
    }

    // Returns null if the tabs or the hub do not appear. If only the monthly template is missing
    // the hub is still returned, because the result of the last wait is dropped; callers check the
    // row themselves.
    ReportExecutionHubPage* openTemplatesTab() {
        auto* tabs = waitFor<QTabWidget>("data-hub-tabs", 30s);
        if (tabs == nullptr) return nullptr;
        // Tabs are chosen by position: 1 is the templates tab here, and the first test uses 2 for
        // the issued documents. Reordering the tabs means changing both.
        tabs->setCurrentIndex(1);
        auto* hub = waitFor<ReportExecutionHubPage>("report-execution-hub", 20s);
        if (hub == nullptr) return nullptr;
        waitUntil([&] { return rowOf(hub, kMonthly) >= 0; }, 20s);
        return hub;
    }

    // Searches the reports in list order, so the index found also serves as the model row in
    // openCard. Gives -1 for an empty list as well as for an unknown code, which is why waits can
    // poll it while the list loads.
    static int rowOf(ReportExecutionHubPage* hub, const QString& code) {
        const auto& reports = hub->reportList()->cards()->reports();
        for (int row = 0; row < reports.size(); ++row)
            if (reports[row].code == code) return row;
        return -1;
    }

    static void openCard(ReportExecutionHubPage* hub, const QString& code) {
        const int row = rowOf(hub, code);
        ASSERT_GE(row, 0) << code.toStdString() << " is listed";
        // The click needs a rectangle inside the viewport: the card is scrolled into view first,
        // and pending events run so that the layout is current when hitAreaRect is read.
        hub->reportList()->scrollTo(hub->reportList()->model()->index(row, 0));
        QApplication::processEvents();
        const QRect card = hub->reportList()->hitAreaRect(row, RunnableReportCardDelegate::kOpen);
        QTest::mouseClick(hub->reportList()->viewport(), Qt::LeftButton, {}, card.center());
        ASSERT_TRUE(waitUntil(
            [&] {
                // A detail left from another card must not end the wait, so the code has to match
                // too, and loading has to be over.
                const auto& state = hub->controller()->state();
                return state.detail && state.detail->summary.code == code && !state.loadingDetail;
            },
            20s));
        // Lets the widgets catch up with the new state before the caller looks at their buttons.
        QApplication::processEvents();
    }

    // Gives null when the hub has no button of that name. Callers use the result directly, so the
    // names they pass must exist in the hub.
    static design::NuvraButton* button(ReportExecutionHubPage* hub, const char* name) {
        return hub->findChild<design::NuvraButton*>(QString::fromLatin1(name));
    }

    // The pause lets painting settle; the picture is of the whole window, not only the hub.
    void shot(const char* name) {
        QTest::qWait(300);
        nuvra::testing::saveScreenshot(root()->window(), QStringLiteral("reporting"), QString::fromLatin1(name));
    }

    // A file that cannot be opened reads as empty, so the callers' signature checks fail on it
    // without a separate open check.
    static QByteArray contentOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Shared with the platform file environment: the test queues answers here and reads back the
    // requests the application made. Null until scriptFiles() runs.
    std::shared_ptr<ScriptedFileDialogService> saveDialog;
};

// Run in a process of its own (see CMakeLists.txt).
TEST_F(ReportExecutionRoad, TheDirectorRunsTheMonthlyReportAndReadsTheIssuedDocuments) {
    // Set up before the laboratory opens, so the application never runs here with the real save
    // dialog.
    scriptFiles();
    openLaboratoryInEnglishAs(QStringLiteral("lab.director@demo.nuvra.local"), QStringLiteral("lab.statistical_reports"));
    if (HasFatalFailure()) return;

    ReportExecutionHubPage* hub = openTemplatesTab();
    ASSERT_NE(hub, nullptr);
    ASSERT_GE(rowOf(hub, kMonthly), 0) << "the monthly template is runnable";
    shot("report_execution_list_en");
    openCard(hub, kMonthly);
    if (HasFatalFailure()) return;
    // The director holds the template right, since official issues are approved in the
    // studio, so the template's studio and management actions are theirs too.
    for (const char* name : {"report-hub-open-studio", "report-hub-rename", "report-hub-delete"})
        EXPECT_TRUE(button(hub, name)->isVisibleTo(hub)) << name;

    // The period starts on the first day of the month before the template's runs.
    const QDate start = QDate::currentDate().addMonths(-2);
    button(hub, "report-hub-from")->click();
    auto* from = waitAnywhere<design::NuvraDateDialog>("report-hub-from-dialog");
    ASSERT_NE(from, nullptr);
    from->calendar()->setSelectedDate(start);
    from->confirmButton()->click();
    // The state must hold the first moment of the chosen day in local time. With today 15 May, the
    // chosen day is 15 March and the expected value is 15 March at the start of the day.
    ASSERT_TRUE(waitUntil([&] { return hub->controller()->state().dateFrom.toLocalTime() == start.startOfDay(); }, 10s));

    button(hub, "report-hub-preview")->click();
    // Waits for the preview to exist and for the request to be over, so the error code read next
    // belongs to a finished preview.
    ASSERT_TRUE(
        waitUntil([&] { return hub->controller()->state().preview.has_value() && !hub->controller()->state().previewing; }, 30s));
    // The streamed text is evaluated only when the assertion fails, that is, when there is an
    // error code to dereference.
    ASSERT_FALSE(hub->controller()->state().errorCode.has_value()) << hub->controller()->state().errorCode->toStdString();
    // A copy, so the loop below does not depend on the state staying unchanged.
    const auto projections = hub->controller()->state().preview->projections;
    ASSERT_FALSE(projections.isEmpty()) << "the preview has the template's bound objects";
    // Each bound object needs a widget of its own, named by the prefix and its binding id: a
    // binding "totals" would need "report-hub-projection-totals".
    for (const auto& projection : projections)
        EXPECT_NE(hub->findChild<QWidget*>(QStringLiteral("report-hub-projection-") + projection.bindingId), nullptr)
            << projection.bindingId.toStdString();
    shot("report_execution_preview_en");

    button(hub, "report-hub-generate")->click();
    // The result reaches the state first and the button appears after it, hence two waits;
    // generation gets the longer limit.
    ASSERT_TRUE(waitUntil([&] { return hub->controller()->state().generation.has_value(); }, 60s));
    ASSERT_TRUE(waitUntil([&] { return button(hub, "report-hub-open-pdf")->isVisibleTo(hub); }, 10s));
    shot("report_execution_generated_en");

    button(hub, "report-hub-open-pdf")->click();
    ASSERT_TRUE(waitUntil([&] { return !opener->openedFiles.empty(); }, 30s)) << "the PDF is handed to the viewer";
    const QString pdf = opener->openedFiles.back();
    EXPECT_TRUE(pdf.startsWith(privateFolder)) << pdf.toStdString();
    EXPECT_TRUE(contentOf(pdf).startsWith("%PDF")) << "the stand-in's generated PDF";

    const QString word = data.filePath(QStringLiteral("monthly.docx"));
    // The answer is queued before the click, because the dialog takes it from there when the
    // download asks for a path.
    saveDialog->saveAnswers.push_back(word);
    button(hub, "report-hub-download-docx")->click();
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(word); }, 30s)) << "the Word file is saved where the dialog said";
    // A .docx file is a ZIP archive, and those begin with "PK".
    EXPECT_TRUE(contentOf(word).startsWith("PK")) << "a Word package";
    EXPECT_TRUE(saveDialog->saveRequests.back().suggestedName.endsWith(QStringLiteral("report.docx")));

    // The issued documents: the laboratory's result report, its detail and its PDF.
    auto* tabs = waitFor<QTabWidget>("data-hub-tabs");
    tabs->setCurrentIndex(2);
    auto* archive = waitFor<reporting::DmsDocumentsArchiveTab>("dms-documents-archive", 20s);
    ASSERT_NE(archive, nullptr);
    int report = -1;
    // The predicate also stores the row it finds. With several locked result reports the last one
    // is taken, and -1 remains while none is listed.
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto& documents = archive->documentList()->cards()->documents();
            for (int row = 0; row < documents.size(); ++row)
                if (documents[row].documentType == QLatin1String("LAB_TEST_REPORT") && documents[row].isLocked()) report = row;
            return report >= 0;
        },
        20s))
        << "the laboratory's issued result report is listed";
    // Copied out of the model, so the comparisons with the detail below hold even if the list is
    // loaded again.
    const reporting::DmsDocumentItem document = archive->documentList()->cards()->documents().at(report);
    EXPECT_TRUE(document.hasCryptographicLock());
    shot("report_execution_documents_en");

    auto* detail = archive->showDocumentDetail(document);
    ASSERT_TRUE(waitUntil([&] { return detail->isVisible(); }, 10s));
    EXPECT_EQ(detail->rowValue(QStringLiteral("dms_detail_code")), QStringLiteral("LAB_TEST_REPORT"));
    EXPECT_EQ(detail->rowValue(QStringLiteral("dms_detail_hash")), document.versionHash);
    QTest::qWait(300);
    nuvra::testing::saveScreenshot(detail, QStringLiteral("reporting"), QStringLiteral("report_execution_document_detail_en"));
    // The generated PDF is already in this list, so a check for "not empty" would pass at once.
    // With one file recorded before the click, the wait ends at two.
    const std::size_t opened = opener->openedFiles.size();
    detail->previewButton()->click();
    ASSERT_TRUE(waitUntil([&] { return opener->openedFiles.size() == opened + 1; }, 30s)) << "the document's PDF opens";
    const QString documentPdf = opener->openedFiles.back();
    EXPECT_TRUE(documentPdf.endsWith(document.documentCode + QStringLiteral(".pdf"))) << documentPdf.toStdString();
    EXPECT_TRUE(contentOf(documentPdf).startsWith("%PDF"));
}

// Run in a process of its own (see CMakeLists.txt).
TEST_F(ReportExecutionRoad, TheAdministratorRenamesATemplateAndTheListShowsTheNewName) {
    // No file doubles here: this test neither opens nor saves a file.
    startInTheLaboratoryAs(QStringLiteral("lab.admin@demo.nuvra.local"), QStringLiteral("lab.statistical_reports"));
    if (HasFatalFailure()) return;

    ReportExecutionHubPage* hub = openTemplatesTab();
    ASSERT_NE(hub, nullptr);
    openCard(hub, kMonthly);
    if (HasFatalFailure()) return;
    for (const char* name : {"report-hub-open-studio", "report-hub-rename", "report-hub-delete"})
        EXPECT_TRUE(button(hub, name)->isVisibleTo(hub)) << name;

    button(hub, "report-hub-rename")->click();
    reporting::DocumentStudioSaveDialog* rename = nullptr;
    // The save dialog has no meta-object of its own: found among the dialogs.
    waitUntil(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                // findChildren() leaves out the widget it is called on, so a top-level widget that
                // is itself a dialog is added separately.
                QList<QDialog*> dialogs = top->findChildren<QDialog*>();
                if (auto* self = qobject_cast<QDialog*>(top)) dialogs << self;
                // dynamic_cast works from the C++ type and so needs no meta-object. Hidden dialogs
                // are passed over.
                for (QDialog* dialog : dialogs)
                    if (auto* save = dynamic_cast<reporting::DocumentStudioSaveDialog*>(dialog); save && save->isVisible())
                        rename = save;
            }
            return rename != nullptr;
        },
        10s);
    ASSERT_NE(rename, nullptr);
    const QString renamed = QStringLiteral("التقرير الشهري المعدل");
    // Asked without a name, findChild returns a line edit of the dialog, so this relies on the
    // name field being the one it finds.
    auto* name = rename->findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    // Arabic text is pasted in: key clicks carry Latin-1 only.
    name->selectAll();
    // insert() replaces the selected text, so the old name goes instead of being extended.
    name->insert(renamed);
    rename->save();
    // The list is fetched again after the write: the stand-in's own answer.
    ASSERT_TRUE(waitUntil(
        [&] {
            // The code survives the rename, so it still finds the card. While the list is empty
            // during the fetch the row is -1 and the title is not read.
            const int row = rowOf(hub, kMonthly);
            return row >= 0 && hub->reportList()->cards()->index(row).data().toString() == renamed;
        },
        30s))
        << "the renamed template is listed under its new name";
    // The detail may be absent while it is loaded again, and the next line dereferences it.
    ASSERT_TRUE(waitUntil([&] { return hub->controller()->state().detail.has_value(); }, 20s));
    // Asked for in English, the name is still the Arabic text just entered.
    EXPECT_EQ(hub->controller()->state().detail->summary.localizedName(QStringLiteral("en")), renamed);
    shot("report_execution_renamed_ar");
}

}  // namespace
}  // namespace nuvra::e2e
