// The studio when its web engine cannot start: each cause is made real (a
// missing helper program, library or canvas folder, a canvas of another
// build), and the test reads what the user sees and presses Retry.
#include "nuvra_documents/src/capabilities/canvas_asset_digest.h"
#include "nuvra_documents/src/presentation/host/canvas_studio_widget.h"
#include "nuvra_documents/src/presentation/host/webengine/web_view_test_support.h"
#include "nuvra_documents/src/presentation/studio/nuvra_document_studio.h"
#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "nuvra_documents/src/ribbon/frame/nuvra_document_studio_ribbon.h"
#include "nuvra_documents/src/ribbon/status/document_studio_status_bar.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "testing/document_studio/ribbon_test_support.h"
#include "testing/document_studio/test_files.h"
#include "testing/run_task.h"
#include "testing/scoped_environment_variable.h"
#include "testing/screenshots.h"

#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::documents {
namespace {

using namespace std::chrono_literals;
using testing::waitUntil;

// Qt WebEngine reads the path of its helper program from this variable.
constexpr char kHelperVariable[] = "QTWEBENGINEPROCESS_PATH";

// A program folder holding a canvas of its own, pinned by its digest.
struct Surroundings {
    // In the test the studio is declared after its Surroundings and so is destroyed before this
    // folder is removed.
    QTemporaryDir program;
    DocumentStudioHostOptions options;

    Surroundings() {
        const QString canvas = canvasFolder();
        testing::writeTestFile(canvas + QStringLiteral("/index.html"),
                               "<!doctype html><html><head><meta charset=\"utf-8\"><title>Studio</title></head>"
                               "<body><p>canvas</p></body></html>");
        options.assetSearch = CanvasAssetSearch{program.path(), program.path(), {}, false};
        // Pinned from the file just written, so the digest matches until a case changes the value.
        options.expectedAssetHash = QStringLiteral("sha256:") + CanvasAssetDigest::compute(canvas);
        options.opener = std::make_shared<RecordingExternalOpener>();
        options.printService = std::make_shared<testing::RecordingPrintService>();
    }
    QString canvasFolder() const { return program.filePath(QStringLiteral("document-studio")); }
    // Lies in the same temporary folder, so moving the canvas away is a plain rename that the
    // reverse rename undoes.
    QString setAside() const { return program.filePath(QStringLiteral("set-aside")); }
};

// One row of the test's table. breakIt runs before the studio is built, because the options go
// into its constructor; mendIt runs after the error has been checked and just before Retry is
// pressed.
struct FailureCase {
    const char* name;
    StudioStartFailureKind kind;
    // Makes the cause real.
    std::function<void(Surroundings&)> breakIt;
    // Takes it away again; none where the cause stays, and Retry fails again.
    std::function<void(Surroundings&, const testing::ScopedEnvironmentVariable&)> mendIt;
};

// Joins the texts of the labels a user would see, one per line. isVisibleTo(root) leaves out
// labels hidden inside root without asking whether root itself is on screen.
QString shownTexts(QWidget* root) {
    QStringList texts;
    for (QLabel* label : root->findChildren<QLabel*>())
        if (label->isVisibleTo(root)) texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

TEST(StudioStartFailureWebEngineTest, EachCauseShowsItsReasonDisablesTheRibbonAndRetries) {
    const std::vector<FailureCase> cases = {
        {"helper_missing", StudioStartFailureKind::webRuntime,
         [](Surroundings& s) {
             // Nothing was written under this name in the program folder, so the path leads to no
             // file.
             qputenv(kHelperVariable, s.program.filePath(QStringLiteral("QtWebEngineProcess")).toLocal8Bit());
         },
         [](Surroundings&, const testing::ScopedEnvironmentVariable& helper) { helper.restore(); }},
        {"library_not_loading", StudioStartFailureKind::webLibrary,
         [](Surroundings& s) { s.options.webLibraryPath = s.program.filePath(QStringLiteral("data/libstudio_web.so")); },
         nullptr},
        {"no_canvas_folder", StudioStartFailureKind::canvasFolder,
         [](Surroundings& s) { ASSERT_TRUE(QDir().rename(s.canvasFolder(), s.setAside())); },
         [](Surroundings& s, const testing::ScopedEnvironmentVariable&) {
             // The same files come back under the old name, so the digest pinned at construction
             // still holds for the second start.
             ASSERT_TRUE(QDir().rename(s.setAside(), s.canvasFolder()));
         }},
        {"wrong_bundle_digest", StudioStartFailureKind::canvasDigest,
         [](Surroundings& s) { s.options.expectedAssetHash = QStringLiteral("sha256:") + QString(64, QLatin1Char('0')); },
         nullptr},
    };
    // A default-constructed QLocale copies the current default, which keeps it for the end of the
    // test.
    const QLocale savedLocale;
    for (const char* language : testing::kApplicationLanguages) {
        const testing::ApplicationLanguage application(language);
        QLocale::setDefault(QLocale(QString::fromLatin1(language)));
        const DocumentStudioLocalizations texts(QString::fromLatin1(language));
        // The status bar's texts are looked up in the ribbon's own localizations, those of the
        // error state in the object built above for the language.
        const DocumentStudioLocalizations& statusTexts = DocumentStudioLocalizations::ribbon();
        for (const FailureCase& failure : cases) {
            SCOPED_TRACE(std::string(language) + " " + failure.name);
            // Has to be made before breakIt changes the variable, since mendIt calls restore() on
            // it.
            const testing::ScopedEnvironmentVariable helper(kHelperVariable);
            Surroundings surroundings;
            ASSERT_TRUE(surroundings.program.isValid());
            failure.breakIt(surroundings);
            DocumentStudioController controller(true);
            NuvraDocumentStudio studio(
                controller, [](QWidget* parent) { return new QLabel(QStringLiteral("fallback"), parent); },
                DocumentStudioConfiguration::defaults(), {}, nullptr, surroundings.options);
            studio.resize(1100, 700);
            studio.show();
            DocumentStudioHostView* host = studio.canvasArea()->hostView();
            // Counts only from the connection on, and show() may already have begun the first
            // start. The number therefore has meaning only as a difference from startsBefore.
            int starts = 0;
            QObject::connect(host, &DocumentStudioHostView::phaseChanged, [&](DocumentStudioHostView::Phase phase) {
                if (phase == DocumentStudioHostView::Phase::starting) ++starts;
            });
            ASSERT_TRUE(waitUntil([&] { return host->startFailure().has_value(); }, 10s));
            EXPECT_EQ(host->startFailure()->kind, failure.kind) << host->startFailure()->detail.toStdString();

            // One error state: the title and the reason in the interface language, and a Retry.
            auto* state = studio.findChild<design::NuvraEmptyState*>(QStringLiteral("documentStudioStartError"));
            ASSERT_NE(state, nullptr);
            EXPECT_TRUE(state->isVisible());
            const QString shown = shownTexts(state);
            EXPECT_TRUE(shown.contains(texts.text(QStringLiteral("state_start_failed_title")))) << shown.toStdString();
            EXPECT_TRUE(shown.contains(texts.text(studioStartFailureTextKey(failure.kind)))) << shown.toStdString();
            ASSERT_NE(state->actionButton(), nullptr);
            EXPECT_EQ(state->actionButton()->text(), texts.text(QStringLiteral("state_start_failed_retry")));
            // Searches the whole studio, so a second empty state anywhere beside the one just read
            // would fail here.
            EXPECT_EQ(studio.findChildren<design::NuvraEmptyState*>().size(), 1);
            // Nothing waits on the canvas any more: the ribbon is off and the status bar out of loading.
            EXPECT_FALSE(studio.ribbon()->isEnabled());
            EXPECT_EQ(controller.state().status, DocumentStudioStatus::error);
            auto* status = studio.statusBar()->findChild<QLabel*>(QStringLiteral("status-text"));
            ASSERT_NE(status, nullptr);
            EXPECT_EQ(status->text(), statusTexts.text(QStringLiteral("sb_error")));
            // Together with the check before it, this requires the two keys to have different
            // texts in the language.
            EXPECT_NE(status->text(), statusTexts.text(QStringLiteral("sb_loading")));
            testing::saveStudioScreenshot(
                &studio, QStringLiteral("start_failure_%1_%2").arg(QLatin1String(failure.name), QLatin1String(language)));

            // The cause has to be gone before the click, as Retry may start again at once.
            if (failure.mendIt) failure.mendIt(surroundings, helper);
            // Read before the click so that a start begun inside click() is counted: with 0 here,
            // the first retry makes starts 1, and 1 > 0 lets the wait below end.
            const int startsBefore = starts;
            state->actionButton()->click();
            if (failure.mendIt) {
                // The cause is gone: the canvas loads and the studio is usable again.
                ASSERT_TRUE(waitUntil([&] { return host->phase() == DocumentStudioHostView::Phase::loaded; }, 30s))
                    << (host->startFailure() ? host->startFailure()->detail.toStdString() : std::string());
                EXPECT_FALSE(host->startFailure().has_value());
                // The error state is no longer in the widget tree at all, not merely hidden, so
                // the state pointer must not be used from here on.
                EXPECT_EQ(studio.findChild<design::NuvraEmptyState*>(QStringLiteral("documentStudioStartError")), nullptr);
                EXPECT_TRUE(studio.ribbon()->isEnabled());
                // Loaded is the host's phase and loading the controller's status. The page in
                // Surroundings has no script and never announces itself on the bridge, so the
                // status stays at loading although the page is there.
                EXPECT_EQ(controller.state().status, DocumentStudioStatus::loading);
                EXPECT_EQ(status->text(), statusTexts.text(QStringLiteral("sb_loading")));
            } else {
                // The cause stays: the start ran again and ends in the same error state.
                ASSERT_TRUE(waitUntil([&] { return starts > startsBefore && host->startFailure().has_value(); }, 10s));
                EXPECT_EQ(host->startFailure()->kind, failure.kind);
                // Looked up afresh, because the second failure may have built a new error state in
                // place of the one that was clicked.
                EXPECT_NE(studio.findChild<design::NuvraEmptyState*>(QStringLiteral("documentStudioStartError")), nullptr);
                EXPECT_FALSE(studio.ribbon()->isEnabled());
                EXPECT_EQ(status->text(), statusTexts.text(QStringLiteral("sb_error")));
            }
        }
    }
    // The default locale is shared by the whole process, so tests that run later would otherwise
    // inherit the last language of the loop.
    QLocale::setDefault(savedLocale);
}

}  // namespace
}  // namespace nuvra::documents
