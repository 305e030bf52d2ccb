/*
 * Loads the built web view library at run time, has it make a view on an inline data: page, and
 * checks that the page's script reaches the host object. The callbacks and the posted signal just
 * record into locals; the test waits on those, first for the load, then for the message.
 */
#include "nuvra_documents/src/presentation/host/studio_host_channel.h"
#include "nuvra_documents/src/presentation/host/studio_web_library.h"
#include "nuvra_documents/src/presentation/host/studio_web_view.h"
#include "testing/run_task.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace nuvra::documents {
namespace {

using namespace std::chrono_literals;
using testing::waitUntil;

// The application's own web view library, loaded as the host program loads
// it: its view loads the page it is given and the page reaches the host's
// object through the channel the library sets up.
TEST(StudioWebLibraryWebEngineTest, TheBuiltLibraryMakesAViewWhosePageTalksToTheHost) {
    QString failure;
    const StudioWebViewMaker make = loadStudioWebViewMaker(QStringLiteral(NUVRA_STUDIO_WEB_LIBRARY), &failure);
    ASSERT_NE(make, nullptr) << failure.toStdString();

    QWidget window;
    window.resize(400, 300);
    StudioHostChannel host;
    QStringList posted;
    QObject::connect(&host, &StudioHostChannel::posted, &host, [&](const QString& text) { posted << text; });
    int started = 0;
    // Empty means the load has not ended yet, which differs from false, a load that ended in
    // failure; the wait below needs that difference.
    std::optional<bool> finished;
    StudioWebViewRequest request;
    request.canvasPage = QUrl(QStringLiteral(
        "data:text/html,<html><body><script>window.nuvraStudioHost.postMessage('hello from the page')</script></body></html>"));
    request.hostObject = &host;
    request.loadStarted = [&] { ++started; };
    request.loadFinished = [&](bool ok) { finished = ok; };
    StudioWebView* view = make(request, &window, &failure);
    ASSERT_NE(view, nullptr) << failure.toStdString();
    EXPECT_EQ(view->widget()->parentWidget(), &window);
    window.show();
    view->widget()->resize(window.size());
    view->load(request.canvasPage);

    ASSERT_TRUE(waitUntil([&] { return finished.has_value(); }, 20s));
    EXPECT_TRUE(*finished);
    // A lower bound, so a load reported as started more than once still passes.
    EXPECT_GE(started, 1);
    EXPECT_EQ(view->pageUrl(), request.canvasPage);
    // The message comes over the channel apart from the load result, so it gets its own wait
    // instead of being expected once the load is finished.
    ASSERT_TRUE(waitUntil([&] { return !posted.isEmpty(); }, 10s));
    EXPECT_EQ(posted, QStringList{QStringLiteral("hello from the page")});
}

}  // namespace
}  // namespace nuvra::documents
