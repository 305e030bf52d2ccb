/*
 * Runs the host view with a real web engine page on a small canvas folder written to a temporary
 * directory. The fixture writes the page and its script, pins the folder by the digest computed
 * from it, and gathers what the bridge receives in one list; recording objects take the external
 * links and print requests. Views are built from the fixture's options, so a test that needs
 * another option has to change it before it makes the view. The page announces itself over the
 * bridge first, and only then do the tests send it requests.
 */
#include "nuvra_documents/src/presentation/host/document_studio_host_view.h"

#include "nuvra_documents/src/capabilities/canvas_asset_digest.h"
#include "nuvra_documents/src/presentation/host/local_document_studio_server.h"
#include "nuvra_documents/src/presentation/host/studio_print_service.h"
#include "nuvra_documents/src/presentation/host/webengine/web_view_test_support.h"
#include "nuvra_documents/src/presentation/url_policy/studio_url_policy.h"
#include "nuvra_documents/src/presentation/web/studio_web_page.h"
#include "testing/document_studio/test_files.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

using namespace std::chrono_literals;
using testing::evaluate;
using testing::RecordingPrintService;
using testing::runTask;
using testing::waitUntil;

// A page that speaks the bridge through the host's shim: it announces itself
// with its locale and answers "exportDocumentHtml" with its title.
constexpr const char* kPageScript = R"JS(
(function () {
  var params = new URLSearchParams(location.search);
  var session = params.get('bridgeSession');
  var channel = 'nuvra.document-studio.v1';
  function post(message) { window.nuvraStudioHost.postMessage(JSON.stringify(message)); }
  window.nuvraStudioHost.addEventListener('message', function (event) {
    var request = JSON.parse(event.data);
    if (request.channel !== channel || request.session !== session) return;
    if (request.action === 'exportDocumentHtml') {
      post({channel: channel, session: session, requestId: request.requestId,
            result: {html: '<p>' + document.title + '</p>'}, error: null});
    } else {
      post({channel: channel, session: session, requestId: request.requestId, error: 'ERR_UNKNOWN_ACTION'});
    }
  });
  window.nuvraStudioHost.postMessage('[1, 2]');
  window.nuvraStudioHost.postMessage('{not json');
  post({channel: channel, session: session, event: 'bridgeReady', payload: {locale: params.get('locale')}});
})();
)JS";

class HostViewWebEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.isValid());
        canvas = program.filePath(QStringLiteral("document-studio"));
        testing::writeTestFile(canvas + QStringLiteral("/index.html"),
                               "<!doctype html><html><head><meta charset=\"utf-8\"><title>Studio test</title></head>"
                               "<body><p>canvas</p><script src=\"page.js\"></script></body></html>");
        testing::writeTestFile(canvas + QStringLiteral("/page.js"), kPageScript);
        options.assetSearch = CanvasAssetSearch{program.path(), program.path(), {}, false};
        // Has to come after both writes: the digest is computed from the folder, and a view whose
        // pinned value differs from it ends in the canvasDigest failure that the last test checks.
        options.expectedAssetHash = QStringLiteral("sha256:") + CanvasAssetDigest::compute(canvas);
        options.opener = opener;
        options.printService = printer;
        QObject::connect(&bridge, &DocumentStudioBridge::eventReceived,
                         [this](const DocumentStudioBridgeEvent& event) { events.push_back(event); });
    }

    std::unique_ptr<DocumentStudioHostView> makeView(const QString& locale) {
        auto view = std::make_unique<DocumentStudioHostView>(
            bridge, CanvasStudioAssetLocator::canvas(), locale,
            [](QWidget* parent) {
                // The object name lets a test tell whether the fallback was built at all.
                auto* label = new QLabel(QStringLiteral("fallback"), parent);
                label->setObjectName(QStringLiteral("testFallback"));
                return label;
            },
            options);
        view->resize(900, 600);
        view->show();
        return view;
    }

    // Counts announcements since SetUp, over all views of the test. A script run that reaches the
    // bridge adds one, so 2 where 1 is expected means that a second page got through.
    int readyCount() const {
        int count = 0;
        for (const auto& event : events) count += event.event == QLatin1String("bridgeReady") ? 1 : 0;
        return count;
    }

    // Views are locals of the test bodies, so they are gone before this folder is removed with the
    // fixture.
    QTemporaryDir program;
    QString canvas;
    DocumentStudioHostOptions options;
    std::shared_ptr<RecordingExternalOpener> opener = std::make_shared<RecordingExternalOpener>();
    std::shared_ptr<RecordingPrintService> printer = std::make_shared<RecordingPrintService>();
    DocumentStudioBridge bridge;
    std::vector<DocumentStudioBridgeEvent> events;
};

TEST_F(HostViewWebEngineTest, PageRoundTripsThroughTheShimAndStaysLockedDown) {
    auto view = makeView(QStringLiteral("ar"));
    // Read before any wait, so the view has to report starting as soon as it is shown.
    ASSERT_EQ(view->phase(), DocumentStudioHostView::Phase::starting);
    EXPECT_EQ(view->findChild<QWidget*>(QStringLiteral("documentStudioHostSpinner"))->isVisible(), true);
    // The page posts an array and a string that is not JSON before its bridgeReady, so getting to
    // one ready event also shows that neither of them stops the messages that follow.
    ASSERT_TRUE(waitUntil([&] { return readyCount() == 1; }, 60s)) << "the page never announced itself";
    ASSERT_TRUE(waitUntil([&] { return view->phase() == DocumentStudioHostView::Phase::loaded; }, 30s));
    // The locale makes the whole trip: "ar" goes from makeView into the page's query string, and
    // the script copies it from there into the payload.
    EXPECT_EQ(events.front().payload.value("locale", ""), "ar");
    EXPECT_EQ(view->canvasUrl().path(), QStringLiteral("/document-studio/index.html"));
    EXPECT_EQ(view->canvasUrl().port(), view->port());
    EXPECT_TRUE(testing::webEngineView(*view)->isVisible());

    // Host to page and back.
    const DocumentStudioBridgeResponse echo = runTask(bridge.exportDocumentHtml(), 20s);
    EXPECT_TRUE(echo.success);
    EXPECT_EQ(echo.result.value_or(Json()).value("html", ""), "<p>Studio test</p>");
    // The script knows one action and answers others with an error; this shows the page's error
    // text arriving unchanged in the response.
    const DocumentStudioBridgeResponse refused = runTask(bridge.exitPreviewMode(), 20s);
    EXPECT_EQ(refused.error, QStringLiteral("ERR_UNKNOWN_ACTION"));

    StudioWebPage* page = testing::studioPage(*view);
    ASSERT_NE(page, nullptr);
    // No window opens.
    EXPECT_EQ(evaluate(page, QStringLiteral("String(window.open('http://127.0.0.1:9/x') === null)")), QStringLiteral("true"));
    // Every permission is denied.
    evaluate(page, QStringLiteral("Notification.requestPermission().then(function (p) { window.__permission = p; }); 'asked'"));
    ASSERT_TRUE(waitUntil(
        [&] { return evaluate(page, QStringLiteral("String(window.__permission)")) != QLatin1String("undefined"); }, 10s));
    EXPECT_EQ(evaluate(page, QStringLiteral("window.__permission")), QStringLiteral("denied"));
    EXPECT_GE(page->refusedPermissions(), 1);

    // The page's print request goes to the print service with this view.
    evaluate(page, QStringLiteral("window.print(); 'printing'"));
    ASSERT_TRUE(waitUntil([&] { return !printer->printed.empty(); }, 10s));
    EXPECT_EQ(printer->printed.front(), view->webView());

    // Another loopback origin serving the same page: the page's own
    // navigation is handed to the browser and a load from outside is refused;
    // the view stays on its page and the other page never reaches the bridge.
    LocalDocumentStudioServer foreign(canvas);
    // Serves the same folder from a second port, so the origin is what sets the two pages apart.
    const quint16 foreignPort = runTask(foreign.start());
    // Carries the real session id, so a message from this page would not stand out by its session.
    const QString foreignPage = QStringLiteral("http://127.0.0.1:%1/document-studio/index.html?bridgeSession=%2")
                                    .arg(foreignPort)
                                    .arg(bridge.sessionId());
    evaluate(page, QStringLiteral("location.href = '%1'; 'left'").arg(foreignPage));
    page->load(QUrl(foreignPage));
    // The condition never holds, so this simply gives a wrong navigation or a second bridgeReady
    // two seconds to show up; the false result is expected and ignored.
    waitUntil([] { return false; }, 2s);
    EXPECT_TRUE(studioPageMayTalk(page->url(), view->canvasUrl())) << page->url().toString().toStdString();
    EXPECT_EQ(readyCount(), 1);
    // One entry for two attempts: location.href is passed to the opener, while the load() call
    // leaves no trace there.
    ASSERT_EQ(opener->openedUrls.size(), 1u);
    EXPECT_EQ(opener->openedUrls[0].port(), foreignPort);
    runTask(foreign.stop());
}

TEST_F(HostViewWebEngineTest, SpinnerWhileStartingInBothLanguages) {
    for (const QString& locale : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(locale.toStdString());
        auto view = makeView(locale);
        view->setLayoutDirection(locale == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(view->phase(), DocumentStudioHostView::Phase::starting);
        testing::saveScreenshot(view.get(), QStringLiteral("document_studio"), QStringLiteral("host_spinner_") + locale);
        // Lets the start finish before the view goes out of scope and the next language makes its
        // own on the same bridge.
        EXPECT_TRUE(waitUntil([&] { return view->phase() == DocumentStudioHostView::Phase::loaded; }, 60s));
    }
}

// A start that fails shows its error (with a Retry) rather than the fallback
// of a machine without web views.
TEST_F(HostViewWebEngineTest, DigestMismatchShowsTheStartErrorAndServesNothing) {
    // Replaces the value pinned in SetUp before makeView hands the options on. The folder itself
    // stays intact, so the digest is the only cause of the failure.
    options.expectedAssetHash = QStringLiteral("sha256:") + QString(64, QLatin1Char('0'));
    auto view = makeView(QStringLiteral("en"));
    ASSERT_TRUE(waitUntil([&] { return view->phase() == DocumentStudioHostView::Phase::failed; }, 10s));
    ASSERT_TRUE(view->startFailure().has_value());
    EXPECT_EQ(view->startFailure()->kind, StudioStartFailureKind::canvasDigest);
    QWidget* error = view->findChild<QWidget*>(QStringLiteral("documentStudioStartError"));
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(view->findChild<QWidget*>(QStringLiteral("testFallback")), nullptr);
    // No port, no web view and no sender: together they show that the failed start left nothing
    // behind for the bridge to talk to.
    EXPECT_EQ(view->port(), 0);
    EXPECT_EQ(view->webView(), nullptr);
    EXPECT_FALSE(bridge.hasSender());
}

}  // namespace
}  // namespace nuvra::documents
