// The demo laboratory administrator reaches the report-template builder
// through the laboratory shell against the in-process stand-in, chooses
// tests, copies a loop placeholder, uploads templates and downloads one;
// screenshots in Arabic and English.
#include "modules/laboratory/presentation/report_builder/dynamic_report_placeholders_view.h"
#include "modules/laboratory/presentation/report_builder/dynamic_report_template_card.h"
#include "modules/laboratory/presentation/report_builder/dynamic_report_test_selector_card.h"
#include "modules/laboratory/presentation/report_builder/lab_dynamic_report_builder_page.h"
#include "modules/laboratory/presentation/report_builder/placeholder_card_delegate.h"
#include "modules/laboratory/presentation/report_builder/placeholder_list_model.h"
#include "modules/laboratory/presentation/report_builder/report_builder_files_test_support.h"
#include "modules/laboratory/presentation/report_builder/report_builder_text.h"
#include "modules/laboratory/presentation/shell/frame/lab_stand_in_shell_test.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/file_dialog_service.h"
#include "platform/common/ui/clipboard.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/files/nuvra_attachment_picker.h"
#include "platform/design_system/support/design_services.h"
#include "platform/external/platform_file_environment.h"
#include "platform/localization/localization_extension.h"
#include "sandbox/laboratory/laboratory_report_template_demo.h"

#include <QFile>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace nuvra::lab::report_builder {
namespace {

using nuvra::testing::waitUntil;

// The two demo versions cover both starting points: this one already has a template at v1, the
// other has none until a test uploads it.
const QString kCubeVersion = QString::fromLatin1(sandbox::laboratory::kDemoTemplateVersionId);
const QString kSlumpVersion = QStringLiteral("6f1c2a10-0000-4000-8000-0000000c1020");

// Runs the real page inside the laboratory shell, with the clipboard and the file dialogs replaced
// by fakes. The tests script the dialog answers beforehand and read the copied text afterwards.
class ReportBuilderStandInTest : public LabStandInShellTest {
protected:
    void SetUp() override {
        LabStandInShellTest::SetUp();
        // The scaffold's translation hook, which the design-system controls read.
        design::designServices().translateIn = [](const QString& ns, const QString& key) { return nuvra::tr(key, {}, ns); };
        // Both fakes are installed before a shell is opened and kept as members, so that a test
        // can still reach them while the page uses them.
        clipboard = std::make_shared<FakeClipboard>();
        Clipboard::setCurrent(clipboard);
        dialog = std::make_shared<ScriptedFileDialogService>();
        test::useScriptedFiles(dialog, folder);
    }
    void TearDown() override {
        // The shell goes first, since its pages may still use the services reset below; the event
        // pass lets pending work finish while those are in place. The base class comes last, in
        // the reverse of SetUp.
        shell.reset();
        QCoreApplication::processEvents();
        PlatformFileEnvironment::resetForTesting();
        Clipboard::setCurrent(nullptr);
        design::resetDesignServices();
        LabStandInShellTest::TearDown();
    }

    // Opens the page by its navigation button if that is visible and otherwise through the shell's
    // state. It returns once the first load of the tests has ended.
    LabDynamicReportBuilderPage* openBuilder() {
        LaboratoryShell& frame = openShell(1400, 1000);
        if (auto* item = frame.findChild<QToolButton*>(QStringLiteral("labNavItem:lab.dynamic_report_builder"));
            item && item->isVisible()) {
            item->click();
        } else {
            frame.state().navigateTo(QStringLiteral("lab.dynamic_report_builder"), std::nullopt, std::nullopt, true);
        }
        LabDynamicReportBuilderPage* page = nullptr;
        // An EXPECT, because ASSERT cannot be used in a function that returns a value. After a
        // timeout the result may be null, so callers assert on it themselves.
        EXPECT_TRUE(waitUntil(
            [&] {
                // Fetched again on every poll; the cast gives null for as long as another page is
                // current.
                page = dynamic_cast<LabDynamicReportBuilderPage*>(shell->currentPage());
                return page && !page->controller().state().isLoading;
            },
            std::chrono::seconds(10)));
        return page;
    }

    // Selects through the field itself, so the choice takes the same way to the controller as a
    // user's. Call it on a page with no catalog loaded: the wait ends as soon as there is one and
    // does not check which version it belongs to.
    void choose(LabDynamicReportBuilderPage& page, const QString& versionId) {
        const auto& tests = page.controller().state().tests;
        auto found = std::find_if(tests.begin(), tests.end(), [&](const LabTestVersionDTO& t) { return t.id == versionId; });
        // A failed ASSERT in a helper ends the helper only; the test that called it carries on.
        ASSERT_NE(found, tests.end()) << versionId.toStdString();
        page.selector()->picker()->selectValue(design::NuvraSelectedEntity<LabTestVersionDTO>{*found});
        ASSERT_TRUE(waitUntil([&] { return page.controller().state().fieldCatalog.has_value(); }, std::chrono::seconds(10)));
        settle();
    }

    // Goes from the add button to the finished verdict. The list of picked files must be empty at
    // the start, or the wait for a picked file would pass before the new one arrives. The upload
    // section must already be showing.
    void pickAndUpload(LabDynamicReportBuilderPage& page, const QString& name, const QByteArray& bytes) {
        PickedFile file;
        file.name = name;
        file.path = folder.filePath(name);
        file.bytes = bytes;
        // Queued before the click, as the scripted dialog answers from this list. One answer is a
        // list of files, here with a single entry.
        dialog->openAnswers.push_back({file});
        auto* picker = page.findChild<design::NuvraAttachmentPicker*>(QStringLiteral("reportBuilderPicker"));
        ASSERT_NE(picker, nullptr);
        picker->addButton()->click();
        ASSERT_TRUE(waitUntil([&] { return !page.controller().state().pickedFiles.empty(); }, std::chrono::seconds(5)));
        // A picked file changes the card. The old sections have to be gone before the upload
        // button is looked up, or findChild could return the one about to be deleted.
        settle();
        auto* upload = page.findChild<design::NuvraButton*>(QStringLiteral("reportBuilderUpload"));
        ASSERT_NE(upload, nullptr);
        // Checked here so that a disabled button fails at once and not as a ten second timeout
        // below.
        ASSERT_TRUE(upload->isEnabled());
        upload->click();
        // Waits for both the verdict and the end of the upload, so the checks that follow do not
        // run in the middle of it.
        ASSERT_TRUE(
            waitUntil([&] { return page.controller().state().validation.has_value() && !page.controller().state().isUploading; },
                      std::chrono::seconds(10)));
    }

    // Rebuilt sections leave through deleteLater: let them go before looking.
    static void settle() {
        // The first call runs queued work, which may itself post deletions. DeferredDelete events
        // are then sent explicitly, because processEvents does not handle them when called from a
        // test body with no event loop running; null stands for all receivers.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Gives an empty string both for a label that is missing and for one that is hidden, so
    // comparing with real text fails in either case. Visibility is taken relative to root, so the
    // result does not depend on the window being shown.
    QString visibleText(const QWidget& root, const QString& objectName) {
        settle();
        auto* label = root.findChild<QLabel*>(objectName);
        return label && label->isVisibleTo(&root) ? label->text() : QString();
    }

    // Scrolls the page so the placeholder catalog starts at the top.
    static void scrollToPlaceholders(LabDynamicReportBuilderPage& page) {
        settle();
        auto* scroll = page.findChild<QScrollArea*>(QStringLiteral("reportBuilderScroll"));
        ASSERT_NE(scroll, nullptr);
        QCoreApplication::processEvents();
        // y() is relative to the scrolled content, which makes it a scroll position as well. A
        // view at 900 scrolls to 888 and keeps 12 pixels of space above it; the scroll bar clamps
        // a value outside its range.
        scroll->verticalScrollBar()->setValue(page.placeholders()->y() - 12);
    }

    // Hides the base class's save so that a screenshot never catches sections that are waiting for
    // deletion.
    void save(const QString& name) {
        settle();
        LabStandInShellTest::save(name);
    }

    // Each test has a folder of its own, removed together with the fixture.
    QTemporaryDir folder;
    std::shared_ptr<FakeClipboard> clipboard;
    std::shared_ptr<ScriptedFileDialogService> dialog;
};

TEST_F(ReportBuilderStandInTest, TheAdministratorChoosesATestCopiesUploadsAndDownloads) {
    LabDynamicReportBuilderPage* page = openBuilder();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->controller().state().tests.empty());
    // Nothing is selected yet, so the page keeps the template card hidden.
    EXPECT_FALSE(page->templateCard()->isVisibleTo(page));
    save(QStringLiteral("report_builder_no_selection_en"));

    // A version with its template: the card shows it; the name comes from it.
    choose(*page, kCubeVersion);
    EXPECT_TRUE(page->templateCard()->isVisibleTo(page));
    EXPECT_EQ(visibleText(*page, "reportBuilderTemplateVersion"), "v1");
    EXPECT_TRUE(visibleText(*page, "reportBuilderTemplateFile").startsWith("concrete-cube-certificate.docx • "));
    EXPECT_EQ(page->controller().state().templateName, QStringLiteral("شهادة مقاومة الضغط"));
    save(QStringLiteral("report_builder_template_en"));

    // Copy the loop placeholder through its card's button.
    DynamicReportPlaceholdersView* view = page->placeholders();
    ASSERT_NE(view, nullptr);
    view->selectCategory(QStringLiteral("cat_collections_loops"));
    QListView* list = view->list();
    QModelIndex loop;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        // The loop placeholder is recognised by its closing token, so the test does not depend on
        // its row number.
        if (index.data(PlaceholderListModel::ClosingTokenRole).isValid()) loop = index;
    }
    ASSERT_TRUE(loop.isValid());
    // The click is sent to the list's viewport at the place the delegate gives for the button.
    // visualRect is already in viewport coordinates, and the layout direction is passed along
    // because the rectangle is worked out from it too.
    const QRect button = PlaceholderCardDelegate::copyButtonRect(list->visualRect(loop), list->layoutDirection());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button.center());
    // Copying a loop yields both tokens with a line break between them, ready for the repeated
    // content.
    EXPECT_EQ(clipboard->text(), "{{#samples}}\n{{/samples}}");
    view->selectCategory(QStringLiteral("ALL"));
    view->setGrouped(false);
    scrollToPlaceholders(*page);
    save(QStringLiteral("report_builder_alphabetical_en"));
    view->setGrouped(true);
    scrollToPlaceholders(*page);
    save(QStringLiteral("report_builder_grouped_en"));

    // Replace with a template holding placeholders the version does not offer.
    settle();
    // A version that already has a template offers the upload only after this switch, so it must
    // come before pickAndUpload.
    page->findChild<design::NuvraButton*>(QStringLiteral("reportBuilderToggleReplace"))->click();
    ASSERT_TRUE(page->controller().state().isReplacing);
    pickAndUpload(*page, QStringLiteral("demo-template-invalid.docx"), sandbox::laboratory::demoInvalidTemplate());
    EXPECT_FALSE(page->controller().state().validation->canPublish);
    // The message has to name the placeholder that the version does not know, not merely report a
    // failure.
    EXPECT_TRUE(visibleText(*page, "reportBuilderInvalid").contains("{{customer.phone}}"));
    EXPECT_EQ(visibleText(*page, "reportBuilderValidationStatus"), lab("err_template_invalid"));
    save(QStringLiteral("report_builder_validation_failed_en"));

    // A valid one publishes as the next version and the card follows it.
    page->controller().setPickedFiles(Json::array());
    // The failed file was taken out just above, so that the next wait for a picked file can only
    // be met by the new one.
    settle();
    pickAndUpload(*page, QStringLiteral("demo-template-valid.docx"), sandbox::laboratory::demoValidTemplate());
    EXPECT_TRUE(page->controller().state().validation->canPublish);
    // Polled, because pickAndUpload returns on the verdict and the card's new version may follow
    // later.
    ASSERT_TRUE(waitUntil([&] { return visibleText(*page, "reportBuilderTemplateVersion") == "v2"; }, std::chrono::seconds(10)));
    EXPECT_FALSE(page->controller().state().isReplacing);
    save(QStringLiteral("report_builder_published_en"));

    // Download the new template through the save dialog.
    const QString target = folder.filePath("downloaded.docx");
    // The save dialog's answer must be queued before the download button is clicked.
    dialog->saveAnswers.push_back(target);
    settle();
    page->findChild<design::NuvraButton*>(QStringLiteral("reportBuilderDownload"))->click();
    // The file may exist before it is completely written, so the end of the download is awaited as
    // well before its bytes are compared.
    ASSERT_TRUE(
        waitUntil([&] { return QFile::exists(target) && !page->controller().state().isDownloading; }, std::chrono::seconds(10)));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Equal bytes show that the download is the template just published, not the earlier v1, and
    // that it came through unchanged.
    EXPECT_EQ(saved.readAll(), sandbox::laboratory::demoValidTemplate());
}

TEST_F(ReportBuilderStandInTest, WithoutATemplateTheUploadSectionShowsAtOnceAndValidationPasses) {
    // Set before the page opens, because its titles are translated once while the widgets are
    // built.
    useLanguage(QStringLiteral("ar"));
    LabDynamicReportBuilderPage* page = openBuilder();
    ASSERT_NE(page, nullptr);
    save(QStringLiteral("report_builder_no_selection_ar"));
    choose(*page, kSlumpVersion);
    settle();
    EXPECT_NE(page->findChild<QWidget*>(QStringLiteral("reportBuilderNoTemplate")), nullptr);
    auto* upload = page->findChild<design::NuvraButton*>(QStringLiteral("reportBuilderUpload"));
    ASSERT_NE(upload, nullptr);
    // With no file picked there is nothing to send, so the button is present but disabled.
    EXPECT_FALSE(upload->isEnabled());
    // Without a template to take a name from, the suggestion ends in " - " and the certificate
    // label in the current language. Only this ending is checked.
    EXPECT_TRUE(page->controller().state().templateName.endsWith(QStringLiteral(" - ") + lab("lbl_test_certificate")));
    save(QStringLiteral("report_builder_no_template_ar"));
    page->placeholders()->setGrouped(false);
    scrollToPlaceholders(*page);
    save(QStringLiteral("report_builder_alphabetical_ar"));
    page->placeholders()->setGrouped(true);
    scrollToPlaceholders(*page);
    save(QStringLiteral("report_builder_grouped_ar"));

    pickAndUpload(*page, QStringLiteral("demo-template-invalid.docx"), sandbox::laboratory::demoInvalidTemplate());
    save(QStringLiteral("report_builder_validation_failed_ar"));
    // Empties the list after the rejected upload, as pickAndUpload requires.
    page->controller().setPickedFiles(Json::array());
    settle();
    pickAndUpload(*page, QStringLiteral("demo-template-valid.docx"), sandbox::laboratory::demoValidTemplate());
    EXPECT_EQ(visibleText(*page, "reportBuilderValidationStatus"), lab("msg_template_published"));
    save(QStringLiteral("report_builder_validation_passed_ar"));
    // The rejected upload did not use up a number: the first template to be published is v1.
    ASSERT_TRUE(waitUntil([&] { return visibleText(*page, "reportBuilderTemplateVersion") == "v1"; }, std::chrono::seconds(10)));
    settle();
    // Once a template exists the upload section closes by itself and is removed, not just hidden.
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("reportBuilderUploadSection")), nullptr);
    save(QStringLiteral("report_builder_template_ar"));

    // Clearing the field hides the card and the placeholders.
    page->selector()->picker()->selectValue(std::nullopt);
    // One pass over the events has to be enough here; clearing is not given a polled wait as
    // choosing is.
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->controller().state().selectedTest.has_value());
    EXPECT_FALSE(page->templateCard()->isVisibleTo(page));
}

// The English counterpart of the test above, without the rejected upload: it goes straight from no
// template to a published one and takes the screenshots for both states.
TEST_F(ReportBuilderStandInTest, EnglishWithoutATemplateAndPassedValidation) {
    LabDynamicReportBuilderPage* page = openBuilder();
    ASSERT_NE(page, nullptr);
    choose(*page, kSlumpVersion);
    save(QStringLiteral("report_builder_no_template_en"));
    pickAndUpload(*page, QStringLiteral("demo-template-valid.docx"), sandbox::laboratory::demoValidTemplate());
    save(QStringLiteral("report_builder_validation_passed_en"));
    EXPECT_TRUE(page->controller().state().validation->canPublish);
}

}  // namespace
}  // namespace nuvra::lab::report_builder
