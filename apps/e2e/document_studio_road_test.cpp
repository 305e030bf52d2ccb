// The laboratory administrator's document studio road in the running program:
// the demo template opens from the library in the studio, whose canvas is a
// scripted one attached through the host's test transport; the template is
// previewed, preview is left again, the document is saved and read back from
// the stand-in, and generated, its PDF opened.

#include "apps/e2e/laboratory_road_fixture.h"
#include "nuvra_documents/src/presentation/host/document_studio_host_view.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"
#include "platform/reporting/document_studio/page/platform_document_studio_page.h"
#include "platform/reporting/document_studio/presentation/dialogs/document_studio_preview_inputs_dialog.h"
#include "platform/reporting/document_studio/workspace_view/document_studio_header_actions.h"
#include "platform/reporting/document_studio/workspace_view/document_studio_preview_banner.h"
#include "platform/reporting/document_studio/workspace_view/platform_document_studio_workspace.h"
#include "platform/reporting/models/document_studio_records.h"
#include "testing/document_studio/scripted_canvas.h"
#include "testing/screenshots.h"

#include <QFile>

#include <memory>

namespace nuvra::e2e {
namespace {

using reporting::DocumentStudioAuthoringMode;
using reporting::PlatformDocumentStudioPage;

class DocumentStudioRoad : public LaboratoryRoad {
protected:
    void SetUp() override {
        LaboratoryRoad::SetUp();
        if (HasFatalFailure()) return;
        keepOpenedFiles();
        documents::DocumentStudioHostView::setTestTransport([this](documents::DocumentStudioBridge& bridge) {
            canvas = std::make_unique<nuvra::testing::ScriptedCanvas>(bridge, SystemClock::instance());
            canvas->announceReady();
        });
    }
    void TearDown() override {
        documents::DocumentStudioHostView::setTestTransport({});
        LaboratoryRoad::TearDown();
        canvas.reset();
    }

    std::unique_ptr<nuvra::testing::ScriptedCanvas> canvas;
};

// Run in a process of its own (see CMakeLists.txt).
TEST_F(DocumentStudioRoad, TheAdministratorOpensPreviewsAndSavesTheDemoTemplate) {
    startClient();
    reachHomeInEnglishAs(QStringLiteral("lab.admin@demo.nuvra.local"));
    if (HasFatalFailure()) return;
    openLaboratory(QStringLiteral("platform.reporting.library"));
    if (HasFatalFailure()) return;
    using AssetTable = design::NuvraDataTable<reporting::DocumentStudioAsset>;
    auto* table = waitFor<AssetTable>("report-library-table", 30s);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !table->rows().empty(); }, 20s));
    int monthly = -1;
    for (int row = 0; row < int(table->rows().size()); ++row)
        if (table->rows()[row].code == u"LAB-MONTHLY") monthly = row;
    ASSERT_GE(monthly, 0);
    const QString uuid = table->rows()[monthly].reportUuid;
    table->config().primaryActionBuilder(monthly)->onSelected();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.document_studio")));

    auto* page = waitFor<PlatformDocumentStudioPage>("lab.document_studio", 20s);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->runtime(), nullptr) << "the administrator's scope is usable";
    ASSERT_TRUE(waitUntil([&] { return canvas && !canvas->payloadsOf(QStringLiteral("load")).empty(); }, 20s))
        << "the template reaches the canvas";
    reporting::DocumentStudioWorkspaceController& workspace = *page->runtime()->workspace;
    ASSERT_TRUE(waitUntil([&] { return !workspace.state().isBusy && workspace.state().lastSavedSnapshot.has_value(); }, 20s));
    EXPECT_EQ(workspace.state().reportUuid, uuid);
    const qint64 loadedRevision = workspace.state().revision;
    settledScreenshot("document_studio_opened_en");

    // Live preview asks for the template's inputs when it has any, then shows the banner.
    reporting::PlatformDocumentStudioWorkspace* view = page->workspaceView();
    view->header()->livePreview()->click();
    ASSERT_TRUE(waitUntil(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* inputs = dynamic_cast<reporting::DocumentStudioPreviewInputsDialog*>(top);
                    inputs && inputs->isVisible())
                    inputs->submit();
            return workspace.state().authoringMode == DocumentStudioAuthoringMode::preview;
        },
        30s))
        << "the studio enters preview";
    ASSERT_TRUE(waitUntil([&] { return view->previewBanner()->isVisible() && !workspace.state().isModeTransitioning; }, 20s));
    settledScreenshot("document_studio_preview_en");
    view->previewBanner()->exitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return workspace.state().authoringMode == DocumentStudioAuthoringMode::design; }, 30s))
        << "leaving preview returns to design";
    EXPECT_FALSE(view->previewBanner()->isVisible());

    // Saving sends the canvas's document, here the one it was given; the
    // stand-in's next revision comes back.
    canvas->answer(QStringLiteral("snapshot"), canvas->payloadsOf(QStringLiteral("load")).back());
    canvas->raise(QStringLiteral("dirtyChanged"), Json{{"dirty", true}});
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
                       << "; canvas: " << canvas->actions().join(u',').toStdString();
    EXPECT_TRUE(waitUntil([&] { return !page->holdsUnsavedWork(); }, 10s));
    const reporting::ReportingScope scope{page->parameters().tenantId, page->parameters().facilityId};
    const reporting::DocumentStudioAsset stored =
        nuvra::testing::runTask(page->runtime()->repository->fetchDocumentStudioAsset(scope, uuid));
    EXPECT_EQ(stored.revision, loadedRevision + 1) << "the stand-in holds the saved revision";
    settledScreenshot("document_studio_saved_en");

    // Generating runs the saved template on the stand-in and opens its PDF.
    page->generateDocument();
    ASSERT_TRUE(waitUntil(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* inputs = dynamic_cast<reporting::DocumentStudioPreviewInputsDialog*>(top);
                    inputs && inputs->isVisible())
                    inputs->submit();
            return !opener->openedFiles.empty();
        },
        30s))
        << "the generated PDF is opened";
    QFile pdf(opener->openedFiles.front());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    EXPECT_TRUE(page->runtime()->previewRunner->lastExecutionUuid().has_value());
}

}  // namespace
}  // namespace nuvra::e2e
