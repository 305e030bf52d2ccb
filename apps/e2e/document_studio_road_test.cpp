// The laboratory administrator's document studio road in the running program:
// the demo template opens from the library in the studio, whose canvas is a
// scripted one attached through the host's test transport; the template is
// previewed, preview is left again, the document is saved and read back from
// the stand-in, and generated, its PDF opened. Its official issue is asked of
// the laboratory director, who approves it in the studio; the hub's archive
// then lists the issued document.

#include "apps/e2e/document_studio_road_steps.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_import_export_group.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/reporting/document_studio/issue/document_studio_issue_dialog.h"
#include "platform/reporting/document_studio/workspace_view/document_studio_header_actions.h"
#include "platform/reporting/document_studio/workspace_view/document_studio_preview_banner.h"
#include "platform/reporting/presentation/archive/dms_document_cards.h"
#include "platform/reporting/presentation/archive/dms_documents_archive_tab.h"
#include "testing/screenshots.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace nuvra::e2e {
namespace {

using reporting::DocumentStudioAuthoringMode;
using reporting::PlatformDocumentStudioPage;

class DocumentStudioRoad : public DocumentStudioRoadSteps {
protected:
    DocumentStudioRoad() : DocumentStudioRoadSteps(OpenedFiles::kept) {}
};

// Run in a process of its own (see CMakeLists.txt).
TEST_F(DocumentStudioRoad, TheAdministratorOpensPreviewsAndSavesTheDemoTemplate) {
    openLaboratoryInEnglishAs(QStringLiteral("lab.admin@demo.nuvra.local"), QStringLiteral("platform.reporting.library"));
    if (HasFatalFailure()) return;
    QString uuid;
    PlatformDocumentStudioPage* page = openMonthlyInStudio(uuid);
    ASSERT_NE(page, nullptr) << "the administrator's scope is usable";
    reporting::DocumentStudioWorkspaceController& workspace = *page->runtime()->workspace;
    const qint64 loadedRevision = workspace.state().revision;
    settledScreenshot("document_studio_opened_en");

    // Live preview asks for the template's inputs when it has any, then shows the banner.
    reporting::PlatformDocumentStudioWorkspace* view = page->workspaceView();
    view->header()->livePreview()->click();
    ASSERT_TRUE(waitAnsweringInputs([&] { return workspace.state().authoringMode == DocumentStudioAuthoringMode::preview; }))
        << "the studio enters preview";
    ASSERT_TRUE(waitUntil([&] { return view->previewBanner()->isVisible() && !workspace.state().isModeTransitioning; }, 20s));
    settledScreenshot("document_studio_preview_en");
    view->previewBanner()->exitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return workspace.state().authoringMode == DocumentStudioAuthoringMode::design; }, 30s))
        << "leaving preview returns to design";
    EXPECT_FALSE(view->previewBanner()->isVisible());

    // Saving sends the canvas's document, here the one it was given; the
    // stand-in's next revision comes back.
    canvas()->answer(QStringLiteral("snapshot"), canvas()->payloadsOf(QStringLiteral("load")).back());
    canvas()->raise(QStringLiteral("dirtyChanged"), Json{{"dirty", true}});
    ASSERT_TRUE(waitUntil([&] { return page->holdsUnsavedWork(); }, 10s));
    ASSERT_TRUE(view->header()->save()->isEnabled());
    view->header()->save()->click();
    QString toastText;
    const bool saved = waitUntil(
        [&] {
            if (auto* shown = shownAnywhere<design::NuvraToast>("")) toastText = shown->message();
            return workspace.state().revision == loadedRevision + 1;
        },
        20s);
    ASSERT_TRUE(saved) << "the save is acknowledged; toast: " << toastText.toStdString() << "; revision "
                       << workspace.state().revision << " from " << loadedRevision
                       << "; canvas: " << canvas()->actions().join(u',').toStdString();
    EXPECT_TRUE(waitUntil([&] { return !page->holdsUnsavedWork(); }, 10s));
    const reporting::ReportingScope scope{page->parameters().tenantId, page->parameters().facilityId};
    const reporting::DocumentStudioAsset stored =
        nuvra::testing::runTask(page->runtime()->repository->fetchDocumentStudioAsset(scope, uuid));
    EXPECT_EQ(stored.revision, loadedRevision + 1) << "the stand-in holds the saved revision";
    settledScreenshot("document_studio_saved_en");

    // Generating runs the saved template on the stand-in and opens its PDF.
    page->generateDocument();
    ASSERT_TRUE(waitAnsweringInputs([&] { return !opener->openedFiles.empty(); })) << "the generated PDF is opened";
    QFile pdf(opener->openedFiles.front());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    EXPECT_TRUE(page->runtime()->previewRunner->lastExecutionUuid().has_value());

    // The official issue of that execution is asked of the laboratory director, who approves
    // it in the studio.
    const QString execution = *page->runtime()->previewRunner->lastExecutionUuid();
    PlatformDocumentStudioPage* approverPage = nullptr;
    QString officialNumber;
    issueThroughTheDirector(page, uuid, QStringLiteral("document_studio_issue_en"), approverPage, officialNumber);
    if (HasFatalFailure()) return;
    // The demo binds the laboratory's reports to the outgoing letters' scheme.
    EXPECT_TRUE(officialNumber.startsWith(QStringLiteral("OUT/"))) << officialNumber.toStdString();
    const reporting::ReportingScope approverScope{approverPage->parameters().tenantId, approverPage->parameters().facilityId};
    const reporting::DocumentStudioIssueStatus storedIssue =
        nuvra::testing::runTask(approverPage->runtime()->repository->issueStatus(approverScope, uuid, execution));
    EXPECT_EQ(storedIssue.officialNumber, officialNumber) << "the stand-in issued that execution";

    // The hub's archive lists the issued document under its official number.
    reporting::DmsDocumentsArchiveTab* archive = nullptr;
    std::optional<reporting::DmsDocumentItem> listed;
    findInTheArchive(officialNumber, archive, listed);
    if (HasFatalFailure()) return;
    EXPECT_EQ(listed->documentType, QStringLiteral("LAB_TEST_REPORT"));
    EXPECT_TRUE(listed->isLocked());
    settledScreenshot("document_studio_issued_archive_en");
    // Signing out closes the studio pages before the program goes.
    signOutOfTheLaboratory();
}

}  // namespace
}  // namespace nuvra::e2e
