/*
 * Kills the renderer process of a live canvas page and checks that the page is reloaded and its
 * session becomes ready again. The test writes a small canvas folder, shows it in a real host view
 * and lets the page's script answer the bridge's requests. The controller reports the session's
 * state and its restarts, while the view holds the page whose process is killed.
 */
#include "nuvra_documents/src/capabilities/canvas_asset_digest.h"
#include "nuvra_documents/src/presentation/host/document_studio_host_view.h"
#include "nuvra_documents/src/presentation/host/webengine/web_view_test_support.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "testing/document_studio/scripted_canvas.h"
#include "testing/document_studio/test_files.h"
#include "testing/run_task.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/types.h>

namespace nuvra::documents {
namespace {

using namespace std::chrono_literals;
using testing::runTask;
using testing::waitUntil;

// A canvas that sets up a session: it answers the policy and the handshake
// (written beside it by the test) and announces itself on every load.
constexpr const char* kCanvasScript = R"JS(
(function () {
  var session = new URLSearchParams(location.search).get('bridgeSession');
  var channel = 'nuvra.document-studio.v1';
  function post(message) { window.nuvraStudioHost.postMessage(JSON.stringify(message)); }
  window.nuvraStudioHost.addEventListener('message', function (event) {
    var request = JSON.parse(event.data);
    var result = request.action === 'describeCapabilities' ? window.__handshake : {};
    post({channel: channel, session: session, requestId: request.requestId, result: result, error: null});
  });
  post({channel: channel, session: session, event: 'bridgeReady', payload: {}});
})();
)JS";

TEST(CanvasRestartWebEngineTest, ACrashedRendererReloadsAndTheSessionStartsOver) {
    QTemporaryDir program;
    const QString canvas = program.filePath(QStringLiteral("document-studio"));
    // handshake.js comes first because it sets window.__handshake, which canvas.js hands back when
    // asked for its capabilities.
    testing::writeTestFile(canvas + QStringLiteral("/index.html"),
                           "<!doctype html><html><head><meta charset=\"utf-8\"></head><body>"
                           "<script src=\"handshake.js\"></script><script src=\"canvas.js\"></script></body></html>");
    testing::writeTestFile(
        canvas + QStringLiteral("/handshake.js"),
        "window.__handshake = " + QByteArray::fromStdString(testing::ScriptedCanvas::pinnedHandshake().dump()) + ";");
    testing::writeTestFile(canvas + QStringLiteral("/canvas.js"), kCanvasScript);
    DocumentStudioHostOptions options;
    options.assetSearch = CanvasAssetSearch{program.path(), program.path(), {}, false};
    // Computed once all three files are written; a later change to the folder would no longer
    // match the expected hash.
    options.expectedAssetHash = QStringLiteral("sha256:") + CanvasAssetDigest::compute(canvas);
    options.opener = std::make_shared<RecordingExternalOpener>();

    DocumentStudioController controller(false);
    int restarts = 0;
    QObject::connect(&controller, &DocumentStudioController::canvasRestarted, [&] { ++restarts; });
    // Declared after the controller and so destroyed before it, which keeps the bridge it was
    // given alive for the view's whole life.
    DocumentStudioHostView view(
        controller.bridge(), CanvasStudioAssetLocator::canvas(), QStringLiteral("en"),
        [](QWidget* parent) { return new QLabel(QStringLiteral("fallback"), parent); }, options);
    view.resize(800, 600);
    view.show();
    runTask(controller.waitUntilReady(), 60s);
    EXPECT_EQ(controller.state().status, DocumentStudioStatus::ready);
    EXPECT_TRUE(controller.state().isReadOnly);
    // Waits for a real process id, since kill() with 0 would signal the test's own process group.
    // SIGKILL cannot be caught, so the renderer ends as in a crash, with no chance to clean up.
    ASSERT_TRUE(waitUntil([&] { return testing::webEngineView(view)->page()->renderProcessPid() > 0; }, 10s));

    ::kill(static_cast<pid_t>(testing::webEngineView(view)->page()->renderProcessPid()), SIGKILL);
    // The restart is awaited before the status: just after the kill the status can still be the
    // old session's ready, and checking it alone could pass without any reload.
    ASSERT_TRUE(waitUntil([&] { return restarts == 1; }, 60s)) << "the reloaded page was not taken for a new one";
    ASSERT_TRUE(waitUntil([&] { return controller.state().status == DocumentStudioStatus::ready; }, 30s));
    // Checked again once the session is ready, to catch a second restart that happened while it
    // was being set up.
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(view.phase(), DocumentStudioHostView::Phase::loaded);
}

}  // namespace
}  // namespace nuvra::documents
