/*
 * Runs the studio page against a scripted back end and scripted canvases and judges it mainly by
 * the trace lines it logs, often compared as one exact list. A test usually sets up its routes,
 * opens the page, waits for a line such as "loaded r1" and only then acts or compares, because
 * loads finish later on the event loop. Clearing the log first limits a comparison to the steps
 * that follow. Immersive mode, the leave guard, the signed-in user and the interface language
 * outlive a page, so tests that change them depend on the fixture or on themselves to put them
 * back.
 */
#include "platform/reporting/document_studio/page/platform_document_studio_page.h"

#include "platform/reporting/document_studio/page/page_test_rig.h"

#include "platform/identity/platform_identity_runtime.h"
#include "platform/navigation/immersive_mode.h"
#include "platform/navigation/leave_guard.h"
#include "platform/reporting/document_studio/workspace_view/platform_document_studio_workspace.h"
#include "testing/backend/test_backend.h"
#include "testing/document_studio/scripted_canvas.h"
#include "testing/run_task.h"
#include "testing/ui_language.h"

#include <QKeyEvent>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace nuvra::reporting {
namespace {

using namespace page_test;

// GoogleTest makes a new fixture object for each test, so languageBefore_ is read before the test
// body can switch the language. TearDown also runs after a failed ASSERT, which makes it the place
// to restore state that outlives the page.
class DocumentStudioPageTest : public ::testing::Test {
protected:
    // The language the tests before left is left to the tests after.
    const QString languageBefore_ = PlatformLocalizationEngine::currentLanguage();
    void TearDown() override {
        ImmersiveMode::resetForTesting();
        nuvra::testing::useUiLanguage(languageBefore_);
    }
};

// The trace lines of one runtime being built, compared by exact equality. A step added, renamed or
// moved in the page must be changed here too; the rebuild test expects this same run in the middle
// of its log.
const QStringList kRuntimeOrder{"repository",         "query management",     "studio controller", "binding controller",
                                "preview controller", "workspace controller", "dialog dispatcher", "io coordinator",
                                "preview runner",     "save coordinator",     "workspace view",    "autosave started"};

// After the `loads`-th load of r1: one canvas and one asset request a load,
// the last canvas asked to load and the last request made for `facility`.
void expectLoadsOfR1(const PageRig& t, std::size_t loads, const char* facility) {
    // A fatal ASSERT returns only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well. Checking the size first also keeps back() off an empty list.
    ASSERT_EQ(t.canvases.size(), loads);
    EXPECT_TRUE(t.canvases.back()->actions().contains(QStringLiteral("load")));
    const auto requests = t.backend.requestsTo(QStringLiteral("GET"), assetPath(QStringLiteral("r1")));
    ASSERT_EQ(requests.size(), loads);
    EXPECT_EQ(requests.back().header("X-Facility-Id"), facility);
}

TEST_F(DocumentStudioPageTest, MakesTheRuntimeInOrderThenLoadsTheTemplate) {
    PageRig t;
    t.serve(QStringLiteral("r1"));
    t.open();
    // "loaded r1" is the last line expected, so the whole log can be compared once it is there.
    ASSERT_TRUE(t.logged(QStringLiteral("loaded r1")));
    QStringList expected = kRuntimeOrder;
    expected << "load r1"
             << "loaded r1";
    EXPECT_EQ(t.log, expected);
    ASSERT_NO_FATAL_FAILURE(expectLoadsOfR1(t, 1, "fac-7"));
    EXPECT_EQ(t.backend.requestsTo(QStringLiteral("GET"), assetPath(QStringLiteral("r1")))[0].header("X-Tenant-Id"), "tenant-1");
    EXPECT_FALSE(t.page->runtime()->workspace->state().isBusy);
    EXPECT_EQ(t.page->runtime()->workspace->state().revision, 3);
}

TEST_F(DocumentStudioPageTest, ANewDocumentLoadsNothing) {
    // No id and an empty id must both mean a new document: neither logs a load, and the empty one
    // must not end up as a reportUuid in the workspace state.
    for (std::optional<QString> id : {std::optional<QString>(), std::optional<QString>(QString())}) {
        PageRig t;
        t.open(scope("fac-7", id));
        EXPECT_EQ(t.log, kRuntimeOrder);
        EXPECT_FALSE(t.page->runtime()->workspace->state().reportUuid.has_value());
        EXPECT_TRUE(t.backend.requestsTo(QStringLiteral("GET"), assetPath(QString())).empty());
    }
}

TEST_F(DocumentStudioPageTest, WithoutAUsableScopeShowsTheMissingContextAndMakesNoRuntime) {
    for (const char* facility : {"", "fac-7"}) {
        PageRig t;
        DocumentStudioPageParameters parameters = scope(facility);
        // The first round has an empty facility, the second keeps "fac-7" but empties the tenant,
        // so each missing value is shown to be enough by itself.
        if (QByteArray(facility) == "fac-7") parameters.tenantId.clear();
        t.open(parameters);
        // Equality with a single line also proves that no step of building a runtime was traced.
        EXPECT_EQ(t.log, QStringList{"context unavailable"});
        EXPECT_EQ(t.page->runtime(), nullptr);
        EXPECT_EQ(t.page->workspaceView(), nullptr);
        EXPECT_NE(t.page->findChild<QWidget*>(QStringLiteral("studio-context-unavailable")), nullptr);
        EXPECT_TRUE(t.canvases.empty());
        EXPECT_EQ(t.backend.requests().size(), 0u);
    }
}

TEST_F(DocumentStudioPageTest, TheApplicationCodeAloneKeepsTheRuntimeAFacilityRebuildsAndReloads) {
    PageRig t;
    t.serve(QStringLiteral("r1"));
    t.open();
    ASSERT_TRUE(t.logged(QStringLiteral("loaded r1")));
    // Kept only to compare addresses. The change to fac-9 below disposes this runtime, so the
    // pointer must not be used after it.
    DocumentStudioRuntime* first = t.page->runtime();
    // Without this, the wait for "loaded r1" after the rebuild would be met at once by the line of
    // the first load.
    t.log.clear();

    DocumentStudioPageParameters other = scope();
    other.applicationCode = QStringLiteral("laboratory.other");
    t.page->setParameters(other);
    EXPECT_EQ(t.page->runtime(), first);
    EXPECT_TRUE(t.log.isEmpty()) << t.log.join(", ").toStdString();

    t.page->setParameters(scope("fac-9"));
    ASSERT_TRUE(t.logged(QStringLiteral("loaded r1")));
    // The old autosave is cancelled before the new runtime's first step, while the old runtime is
    // disposed only when the new one is complete and before its load starts.
    QStringList expected{"rebuild", "autosave cancelled"};
    expected << kRuntimeOrder << "old runtime disposed"
             << "load r1"
             << "loaded r1";
    EXPECT_EQ(t.log, expected);
    ASSERT_NO_FATAL_FAILURE(expectLoadsOfR1(t, 2, "fac-9"));
}

// The studio's binding controller drops the catalogue it loaded on sign-out
// and on a change of user; the next load asks the back end again.
TEST_F(DocumentStudioPageTest, SignOutOrAnotherUserDropsWhatTheStudioLoaded) {
    // The identity runtime is one instance for the whole process and TearDown does not touch it,
    // so the test resets it before and after.
    PlatformIdentityRuntime::resetForTesting();
    const std::function<void()> leaves[] = {
        [] { PlatformIdentityRuntime::instance().setActiveUserId(QStringLiteral("user-2")); },
        [] { emit PlatformIdentityRuntime::instance().sessionCleared(); },
    };
    for (const auto& leave : leaves) {
        // Set in each round, before the page exists: the first round ends with user-2, and its
        // change counts as one only when user-1 was active before.
        PlatformIdentityRuntime::instance().setActiveUserId(QStringLiteral("user-1"));
        PageRig t;
        t.open(scope("fac-7", std::nullopt));
        ASSERT_TRUE(t.logged(QStringLiteral("autosave started")));
        DocumentDataBindingController& binding = *t.page->runtime()->binding;
        nuvra::testing::runTask(binding.loadCatalogue());
        ASSERT_TRUE(binding.isCatalogueLoaded());
        const auto asked = [&] {
            return t.backend.requestsTo(QStringLiteral("GET"), QStringLiteral("/api/v1/reporting/queries/")).size();
        };
        // Counted after the first load, so only requests made from leave() onwards can raise it.
        // The check asks for more, not for an exact number, and so does not depend on how many
        // requests one load makes.
        const auto before = asked();
        leave();
        EXPECT_FALSE(binding.isCatalogueLoaded());
        nuvra::testing::runTask(binding.ensureCatalogueLoaded());
        EXPECT_TRUE(binding.isCatalogueLoaded());
        EXPECT_GT(asked(), before) << "the next load is not served from the cache";
    }
    PlatformIdentityRuntime::resetForTesting();
}

// The first load is held until the page moved on to another template; it
// then fails, and neither toasts nor touches the new workspace.
TEST_F(DocumentStudioPageTest, ALateLoadOfAnOldRuntimeIsDropped) {
    PageRig t;
    nuvra::testing::Route& first = t.backend.on(QStringLiteral("GET"), assetPath(QStringLiteral("r1")));
    // Held so that the failure arrives only after the page has moved on to r2.
    first.reply(500, Json{{"code", "BOOM"}}).hold();
    nuvra::testing::Route& second = t.backend.on(QStringLiteral("GET"), assetPath(QStringLiteral("r2")));
    // Held too, so that r2 is surely still loading when the busy flag is checked. Had it been
    // answered, a cleared flag would not tell which load cleared it.
    second.reply(200, assetReply(QStringLiteral("r2"))).hold();
    t.open();
    // The first request must have reached the back end before the scope changes; otherwise there
    // might be no late answer to drop.
    ASSERT_TRUE(waitUntil([&] { return first.heldCount() == 1; }));
    t.page->setParameters(scope("fac-7", QStringLiteral("r2")));
    ASSERT_TRUE(waitUntil([&] { return !t.backend.requestsTo(QStringLiteral("GET"), assetPath(QStringLiteral("r2"))).empty(); }));
    EXPECT_TRUE(t.page->runtime()->workspace->state().isBusy);
    first.release();
    ASSERT_TRUE(waitUntil([&] { return first.hits() == 1 && first.heldCount() == 0; }));
    // That something does not happen cannot be waited for, so the event loop gets 20 turns in
    // which the released failure could reach the page.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(t.log.contains(QStringLiteral("load failed r1")));
    for (const QString& line : t.log) EXPECT_FALSE(line.startsWith(QStringLiteral("toast"))) << line.toStdString();
    EXPECT_TRUE(t.page->runtime()->workspace->state().isBusy) << "the new load still runs";
    second.release();
    ASSERT_TRUE(t.logged(QStringLiteral("loaded r2")));
    EXPECT_FALSE(t.page->runtime()->workspace->state().isBusy);
}

TEST_F(DocumentStudioPageTest, AFailedLoadToastsAndClearsTheBusyFlag) {
    // The toast's text is compared below, so the language must be fixed; TearDown puts the former
    // one back.
    nuvra::testing::useUiLanguage(QStringLiteral("en"));
    PageRig t;
    t.backend.on(QStringLiteral("GET"), assetPath(QStringLiteral("r1"))).reply(500, Json{{"code", "BOOM"}});
    t.open();
    ASSERT_TRUE(t.logged(QStringLiteral("load failed r1")));
    EXPECT_TRUE(t.log.contains(QStringLiteral("toast snapshot_restore_failed Could not restore the saved snapshot.")))
        << t.log.join(", ").toStdString();
    EXPECT_FALSE(t.page->runtime()->workspace->state().isBusy);
    // The id survives the failure: the workspace still belongs to r1 although nothing was loaded.
    EXPECT_EQ(t.page->runtime()->workspace->state().reportUuid, QStringLiteral("r1"));
}

// A canvas that could not start shows its own error state: the template's
// load fails at once without the snapshot toast, and the canvas that starts
// on a retry gets the template.
TEST_F(DocumentStudioPageTest, ACanvasThatCannotStartLoadsTheTemplateAfterItsRetry) {
    nuvra::testing::useUiLanguage(QStringLiteral("en"));
    PageRig t;
    t.serve(QStringLiteral("r1"));
    DocumentStudioPageOptions options = t.options();
    // This replaces the hook that came with the options, so it has to add the canvas itself;
    // canvases[0] is used below.
    options.onStudioMade = [&t](documents::DocumentStudioController& studio) {
        t.canvases.push_back(std::make_unique<ScriptedCanvas>(studio.bridge(), SystemClock::instance()));
        // Said inside the hook, before the page talks to the controller, so the very first load
        // already meets a canvas that cannot start.
        studio.setCanvasUnavailable(QStringLiteral("The web view's helper program is not installed."));
    };
    t.page = std::make_unique<PlatformDocumentStudioPage>(scope(), options);
    ASSERT_TRUE(t.logged(QStringLiteral("load failed r1"))) << t.log.join(", ").toStdString();
    for (const QString& line : t.log) EXPECT_FALSE(line.startsWith(QStringLiteral("toast"))) << line.toStdString();
    documents::DocumentStudioController& studio = *t.page->runtime()->studio;
    EXPECT_EQ(studio.state().status, documents::DocumentStudioStatus::error);

    // The retry takes the status from error to loading, and the canvas's ready message then makes
    // the page log "canvas restarted" and load r1 again, ending in ready. The page and its runtime
    // stay the same throughout.
    studio.setCanvasRetrying();
    EXPECT_EQ(studio.state().status, documents::DocumentStudioStatus::loading);
    t.canvases[0]->announceReady();
    ASSERT_TRUE(t.logged(QStringLiteral("canvas restarted"))) << t.log.join(", ").toStdString();
    ASSERT_TRUE(t.logged(QStringLiteral("loaded r1"))) << t.log.join(", ").toStdString();
    EXPECT_EQ(studio.state().status, documents::DocumentStudioStatus::ready);
    EXPECT_EQ(t.page->runtime()->workspace->state().reportUuid, QStringLiteral("r1"));
}

TEST_F(DocumentStudioPageTest, ClosingDisposesTheRuntimeAndDropsUnsavedClaims) {
    PageRig t;
    t.serve(QStringLiteral("r1"));
    t.open();
    ASSERT_TRUE(t.logged(QStringLiteral("loaded r1")));
    // The dirty flag starts in the canvas and makes the page hold its leave claim, which in turn
    // marks the shared LeaveGuard dirty.
    t.canvases[0]->raise(QStringLiteral("dirtyChanged"), Json{{"dirty", true}});
    ASSERT_TRUE(waitUntil([&] { return t.page->holdsUnsavedWork(); }));
    EXPECT_TRUE(LeaveGuard::instance().isDirty);
    ImmersiveMode::instance().enter();
    ASSERT_TRUE(t.page->runtime()->workspace->state().isFullscreen);
    const QPointer<documents::DocumentStudioController> studio = t.page->runtime()->studio.get();
    t.log.clear();
    // Destroys the page while it holds unsaved work and full screen; the canvas belongs to the rig
    // and lives on, so it can still raise a shortcut below.
    t.page.reset();
    const QStringList closed{"autosave cancelled", "closed"};
    EXPECT_EQ(t.log, closed);
    // The guard outlives the page, so a claim left behind would keep it dirty with no page to
    // answer for it.
    EXPECT_FALSE(LeaveGuard::instance().isDirty);
    EXPECT_TRUE(ImmersiveMode::instance().isImmersive()) << "full screen ends after the frame";
    // Leaving full screen is queued rather than done in the destructor: still immersive right
    // after the reset, ended after this one turn of the loop.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ImmersiveMode::instance().isImmersive());
    // A shortcut the closed page's canvas raises goes nowhere.
    t.canvases[0]->raise(QStringLiteral("shortcut"), Json{{"action", "save"}});
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(t.log, closed);
}

TEST_F(DocumentStudioPageTest, KeyboardAndCanvasShortcutsSaveAndGenerate) {
    PageRig t;
    t.serve(QStringLiteral("r1"));
    t.backend.on(QStringLiteral("PATCH"), assetPath(QStringLiteral("r1")))
        .reply(200, Json{{"data", {{"revision", 4}, {"definitionHash", "h4"}}}});
    t.open();
    t.page->show();
    ASSERT_TRUE(t.logged(QStringLiteral("loaded r1")));
    // Key events act as shortcuts only in an active window, so the page is shown, activated and
    // focused before the first key.
    t.page->activateWindow();
    t.page->setFocus();
    t.log.clear();
    QTest::keyClick(t.page.get(), Qt::Key_S, Qt::ControlModifier);
    // The first save must have sent its PATCH before further input follows, so the later save is a
    // separate one.
    ASSERT_TRUE(
        waitUntil([&] { return t.backend.requestsTo(QStringLiteral("PATCH"), assetPath(QStringLiteral("r1"))).size() == 1; }));
    QTest::keyClick(t.page.get(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(t.page.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    for (const char* action : {"print", "zoom", "save"})
        t.canvases[0]->raise(QStringLiteral("shortcut"), Json{{"action", action}});
    // The second "save" comes from the last input raised, so the earlier inputs have been handled
    // by then.
    ASSERT_TRUE(waitUntil([&] { return t.log.count(QStringLiteral("save")) == 2; }));
    // Six inputs give four lines: Ctrl+S saves, Ctrl+P generates, then the canvas's "print"
    // generates and its "save" saves. Ctrl+Shift+S and "zoom" add nothing. The anchors keep out
    // lines that merely contain a word, such as "save coordinator".
    EXPECT_EQ(t.log.filter(QRegularExpression(QStringLiteral("^(save|generate)$"))),
              (QStringList{"save", "generate", "generate", "save"}));
}

TEST_F(DocumentStudioPageTest, ARestartedCanvasGetsTheLastLoadedDocumentAgain) {
    PageRig t;
    t.serve(QStringLiteral("r1"));
    t.open();
    ASSERT_TRUE(t.logged(QStringLiteral("loaded r1")));
    ScriptedCanvas& canvas = *t.canvases[0];
    const qsizetype loadsBefore = canvas.payloadsOf(QStringLiteral("load")).size();
    t.log.clear();
    // Marking a page load and then announcing ready plays a canvas whose web page started over
    // under the same runtime, which is why no build step appears in the log.
    t.page->runtime()->studio->bridge().markPageLoad();
    canvas.announceReady();
    ASSERT_TRUE(t.logged(QStringLiteral("loaded r1")));
    EXPECT_EQ(t.log, (QStringList{"canvas restarted", "load r1", "loaded r1"}));
    // Exactly one more load message: the restarted canvas gets the document once, not twice.
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("load")).size(), loadsBefore + 1);
}

TEST_F(DocumentStudioPageTest, BackClosesTheQueryViewsBeforeLeaving) {
    PageRig t;
    t.open(scope("fac-7", std::nullopt));
    DocumentStudioWorkspaceController& workspace = *t.page->runtime()->workspace;
    // In the editor view there is nothing to close, so back may leave at once.
    EXPECT_TRUE(t.page->allowBack());
    workspace.setView(DocumentStudioWorkspaceView::queryManagement);
    workspace.openQueryBuilder();
    ASSERT_EQ(workspace.state().view, DocumentStudioWorkspaceView::queryBuilder);
    QStackedWidget* panes = t.page->workspaceView()->panes();
    EXPECT_EQ(panes->currentIndex(), 2);
    // Each refused back closes one level: builder (pane 2) to management (pane 1), then management
    // to editor (pane 0). Only the third call returns true.
    EXPECT_FALSE(t.page->allowBack());
    EXPECT_EQ(workspace.state().view, DocumentStudioWorkspaceView::queryManagement);
    EXPECT_EQ(panes->currentIndex(), 1);
    EXPECT_FALSE(t.page->allowBack());
    EXPECT_EQ(workspace.state().view, DocumentStudioWorkspaceView::editor);
    EXPECT_EQ(panes->currentIndex(), 0);
    EXPECT_TRUE(t.page->allowBack());
}

}  // namespace
}  // namespace nuvra::reporting
