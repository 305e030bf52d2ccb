/*
 * Opens the studio page on a test rig and checks what its header, banner, panes and data actions
 * show in design, preview and read-only states, once in Arabic and once in English. Each test
 * drives the page through canvas events, the workspace controller or button clicks, waits for the
 * controller state to change, lets the event loop settle and only then reads the widgets. Expected
 * texts come from the localizations of the current language, so the same assertions serve both
 * runs. Language and immersive mode outlive a single test and are put back after each one.
 */
#include "nuvra_documents/src/presentation/studio/nuvra_document_studio.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/icons.h"
#include "platform/navigation/immersive_mode.h"
#include "platform/reporting/document_studio/binding/side_pane/data_binding_side_pane.h"
#include "platform/reporting/document_studio/page/page_test_rig.h"
#include "platform/reporting/document_studio/query_management/document_studio_query_management_screen.h"
#include "platform/reporting/document_studio/workspace_view/document_studio_header_actions.h"
#include "platform/reporting/document_studio/workspace_view/document_studio_preview_banner.h"
#include "platform/reporting/document_studio/workspace_view/document_studio_status_chip.h"
#include "platform/reporting/document_studio/workspace_view/platform_document_studio_workspace.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QLabel>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using namespace page_test;

// The parameter is a language code, used both to switch the interface language and to name the
// screenshots.
class StudioWorkspaceViewTest : public ::testing::TestWithParam<const char*> {
protected:
    // The language the tests before left is left to the tests after.
    const QString languageBefore_ = PlatformLocalizationEngine::currentLanguage();
    void SetUp() override { nuvra::testing::useUiLanguage(QString::fromLatin1(GetParam())); }
    void TearDown() override {
        ImmersiveMode::resetForTesting();
        nuvra::testing::useUiLanguage(languageBefore_);
    }

    // Adds the language so that the two runs don't overwrite each other's pictures:
    // "studio_page_design" becomes "studio_page_design_ar" in the Arabic run.
    QString shot(const char* name) const {
        return QString::fromLatin1(name) + QLatin1Char('_') + QString::fromLatin1(GetParam());
    }

    // Handling one event can post another, such as a layout request after a state change, so a
    // single pass may leave the widgets half updated. Ten passes bound the work without waiting on
    // a clock.
    static void settle() {
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    }

    // Lists the actions that have a callback set, as an unset one counts as not offered. The keys
    // come out in the order of the table below, not in the order the view filled them in, so
    // expected lists must follow that order too.
    static QStringList offeredKeys(const documents::DocumentStudioDataActions& actions) {
        QStringList keys;
        // Each entry pairs a key with a pointer to the member that holds its callback, which lets
        // one loop test them all. An action missing from this table would go unnoticed by the
        // tests.
        const std::pair<const char*, documents::DocumentStudioDataActions::Action documents::DocumentStudioDataActions::*>
            members[] = {
                {"act_query_management", &documents::DocumentStudioDataActions::onQueryManagement},
                {"act_query_create", &documents::DocumentStudioDataActions::onCreateQuery},
                {"act_insert_scalar", &documents::DocumentStudioDataActions::onInsertScalar},
                {"act_insert_chart", &documents::DocumentStudioDataActions::onInsertChart},
                {"act_refresh", &documents::DocumentStudioDataActions::onRefresh},
                {"act_validate_bindings", &documents::DocumentStudioDataActions::onValidateBindings},
                {"act_print_preview", &documents::DocumentStudioDataActions::onPrintPreview},
                {"act_save_copy", &documents::DocumentStudioDataActions::onSaveCopy},
            };
        for (const auto& [key, slot] : members)
            if (actions.*slot) keys << QString::fromLatin1(key);
        return keys;
    }
};

// Looks the key up at the time of the call, so it must run after SetUp has chosen the language.
QString text(const char* key) { return PlatformDocumentStudioLocalizations::current().text(QString::fromLatin1(key)); }

TEST_P(StudioWorkspaceViewTest, DesignModeOffersTheDataActionsAndTheDraftChip) {
    PageRig t;
    t.serve(QStringLiteral("r1"));
    t.open();
    // isVisible() is false for a child of a hidden window, so the page must be shown before any
    // visibility check can succeed.
    t.page->show();
    ASSERT_TRUE(t.logged(QStringLiteral("loaded r1")));
    settle();
    PlatformDocumentStudioWorkspace* view = t.page->workspaceView();
    ASSERT_NE(view, nullptr);
    // Index 0 is the studio itself and index 1 is query management, as the last test of this suite
    // shows.
    EXPECT_EQ(view->panes()->count(), 3);
    EXPECT_EQ(view->panes()->currentIndex(), 0);
    DocumentStudioHeaderActions* header = view->header();
    EXPECT_EQ(header->status()->label()->text(), text("status_draft"));
    EXPECT_FALSE(header->status()->unsavedMark()->isVisible());
    EXPECT_FALSE(view->previewBanner()->isVisible());
    EXPECT_TRUE(header->save()->isEnabled());
    EXPECT_TRUE(header->restore()->isVisible()) << "a loaded template has a saved snapshot";
    EXPECT_TRUE(header->readOnly()->isEnabled());
    EXPECT_EQ(header->readOnly()->params().tooltip, text("action_enable_read_only"));
    EXPECT_TRUE(header->livePreview()->isEnabled());
    // Of the eight actions in the table, only act_refresh is absent in design mode.
    EXPECT_EQ(offeredKeys(view->dataActions()),
              (QStringList{"act_query_management", "act_query_create", "act_insert_scalar", "act_insert_chart",
                           "act_validate_bindings", "act_print_preview", "act_save_copy"}));
    // Goes through every glyph button in the header, so a button added later with an unknown icon
    // name fails here as well.
    for (design::GlyphButton* button : header->findChildren<design::GlyphButton*>())
        EXPECT_TRUE(design::isKnownIcon(button->params().icon)) << button->params().icon.toStdString();

    // An edit marks the chip, and the page holds its unsaved work.
    t.canvases[0]->raise(QStringLiteral("dirtyChanged"), Json{{"dirty", true}});
    // The canvas event reaches the header through the controllers, so the mark is waited for
    // instead of read at once.
    ASSERT_TRUE(waitUntil([&] { return header->status()->unsavedMark()->isVisible(); }));
    EXPECT_TRUE(t.page->holdsUnsavedWork());
    EXPECT_FALSE(
        nuvra::testing::saveScreenshot(t.page.get(), QStringLiteral("document_studio"), shot("studio_page_design")).isNull());
}

TEST_P(StudioWorkspaceViewTest, PreviewShowsTheBannerAndTurnsTheDataChangesOff) {
    PageRig t;
    t.serve(QStringLiteral("r1"));
    t.open();
    t.page->show();
    ASSERT_TRUE(t.logged(QStringLiteral("loaded r1")));
    DocumentStudioWorkspaceController& workspace = *t.page->runtime()->workspace;
    // The callback handed to enterPreview does nothing and finishes at once, so the test exercises
    // the mode change alone. runTask returns after the task has finished, which is why the state
    // can be checked directly on the next line.
    nuvra::testing::runTask(workspace.enterPreview([]() -> QCoro::Task<> { co_return; }));
    ASSERT_EQ(workspace.state().authoringMode, DocumentStudioAuthoringMode::preview);
    settle();
    PlatformDocumentStudioWorkspace* view = t.page->workspaceView();
    DocumentStudioHeaderActions* header = view->header();
    EXPECT_TRUE(view->previewBanner()->isVisible());
    EXPECT_EQ(view->previewBanner()->text()->text(), text("preview_banner_text"));
    EXPECT_EQ(view->previewBanner()->exitButton()->params().label, text("preview_banner_exit"));
    EXPECT_EQ(view->previewBanner()->exitButton()->objectName(), "preview-banner-exit");
    EXPECT_EQ(header->status()->label()->text(), text("status_preview"));
    // The same button starts and stops the live preview, and its tooltip names what the next press
    // will do.
    EXPECT_EQ(header->livePreview()->params().tooltip, text("action_preview_live_stop"));
    EXPECT_FALSE(header->restore()->isEnabled());
    EXPECT_FALSE(header->readOnly()->isEnabled());
    // Compared with design mode, creating a query, inserting a scalar or chart and saving a copy
    // are gone. Managing queries, validating bindings and the print preview remain.
    EXPECT_EQ(offeredKeys(view->dataActions()),
              (QStringList{"act_query_management", "act_validate_bindings", "act_print_preview"}));
    EXPECT_FALSE(
        nuvra::testing::saveScreenshot(t.page.get(), QStringLiteral("document_studio"), shot("studio_page_preview")).isNull());
}

TEST_P(StudioWorkspaceViewTest, WithoutEditPermissionTheStudioStaysReadOnly) {
    PageRig t;
    // No template id is given, so the page starts with a new document and nothing has to be served
    // first.
    DocumentStudioPageParameters parameters = scope("fac-7", std::nullopt);
    parameters.canEditTemplates = false;
    t.open(parameters);
    t.page->show();
    documents::DocumentStudioController& studio = *t.page->runtime()->studio;
    // The missing permission reaches the studio state some time after the page opens, so reading
    // the header straight away could still show the draft state.
    ASSERT_TRUE(waitUntil([&] { return studio.state().isReadOnly; }));
    settle();
    DocumentStudioHeaderActions* header = t.page->workspaceView()->header();
    EXPECT_EQ(header->status()->label()->text(), text("status_read_only"));
    EXPECT_FALSE(header->readOnly()->isEnabled());
    // The tooltip follows the read-only state even though the button is disabled, so it offers to
    // turn the mode off while a press can't do so.
    EXPECT_EQ(header->readOnly()->params().tooltip, text("action_disable_read_only"));
    EXPECT_FALSE(header->restore()->isVisible()) << "a new document has no saved snapshot";
    // Stricter than preview, which still offers query management.
    EXPECT_FALSE(offeredKeys(t.page->workspaceView()->dataActions()).contains(QStringLiteral("act_query_management")));
    EXPECT_FALSE(
        nuvra::testing::saveScreenshot(t.page.get(), QStringLiteral("document_studio"), shot("studio_page_read_only")).isNull());
}

TEST_P(StudioWorkspaceViewTest, TheStackShowsQueryManagementAndTheDataPane) {
    PageRig t;
    t.open(scope("fac-7", std::nullopt));
    t.page->show();
    PlatformDocumentStudioWorkspace* view = t.page->workspaceView();
    DocumentStudioHeaderActions* header = view->header();
    // The data pane waits for the catalogue, then opens beside the canvas.
    header->dataPane()->click();
    // The click only starts the opening. Waiting for the state comes first because the pane widget
    // is checked for null and dereferenced right after.
    ASSERT_TRUE(waitUntil([&] { return t.page->runtime()->workspace->state().isSidePaneOpen; }));
    settle();
    ASSERT_NE(view->sidePane(), nullptr);
    EXPECT_TRUE(view->sidePane()->isVisible());
    EXPECT_EQ(view->sidePane()->width(), PlatformDocumentStudioWorkspace::kSidePaneWidth);
    EXPECT_NE(qobject_cast<DataBindingSidePane*>(view->sidePane()), nullptr) << "the binding pane, not a placeholder";
    EXPECT_TRUE(t.page->runtime()->binding->isCatalogueLoaded());
    EXPECT_EQ(header->dataPane()->params().tooltip, text("side_pane_toggle_hide"));
    EXPECT_FALSE(
        nuvra::testing::saveScreenshot(t.page.get(), QStringLiteral("document_studio"), shot("studio_page_data_pane")).isNull());
    // A second click hides the pane but keeps the widget, so sidePane() can still be dereferenced.
    header->dataPane()->click();
    settle();
    EXPECT_FALSE(view->sidePane()->isVisible());

    // The action returns a task, and the stack is read only after that task has run to its end.
    auto opening = view->dataActions().onQueryManagement();
    nuvra::testing::runTask(std::move(opening));
    settle();
    EXPECT_EQ(view->panes()->currentIndex(), 1);
    EXPECT_EQ(view->panes()->currentWidget(), static_cast<QWidget*>(view->queryManagement()));
    EXPECT_FALSE(
        nuvra::testing::saveScreenshot(t.page.get(), QStringLiteral("document_studio"), shot("studio_page_queries")).isNull());
    // Going back while query management is open is used up by the return to the studio: the page
    // refuses to be left and the stack goes from index 1 to 0.
    EXPECT_FALSE(t.page->allowBack());
    EXPECT_EQ(view->panes()->currentIndex(), 0);
}

// Runs each of the four tests twice, which makes eight cases. The codes are string literals, so
// the pointers stay valid for the whole run.
INSTANTIATE_TEST_SUITE_P(Languages, StudioWorkspaceViewTest, ::testing::Values("ar", "en"));

}  // namespace
}  // namespace nuvra::reporting
