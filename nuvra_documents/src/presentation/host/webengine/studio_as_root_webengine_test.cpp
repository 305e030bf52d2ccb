// Run by root (a container, a CI box), as the tests here are: the client's
// own rule has the web engine run without its sandbox, and the studio opens
// on the real canvas instead of the engine ending the process.
#include "nuvra_documents/src/presentation/host/canvas_studio_widget.h"
#include "nuvra_documents/src/presentation/host/webengine/web_view_test_support.h"
#include "nuvra_documents/src/presentation/studio/nuvra_document_studio.h"
#include "nuvra_documents/src/ribbon/frame/nuvra_document_studio_ribbon.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace nuvra::documents {
namespace {

using namespace std::chrono_literals;
using testing::waitUntil;

TEST(StudioAsRootWebEngineTest, OpensTheRealCanvasWithTheSandboxOff) {
    if (geteuid() != 0) GTEST_SKIP() << "the tests do not run as root here";
    EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), QByteArray("1"));
    DocumentStudioController controller(true);
    const auto shown = testing::showRealCanvasStudio(controller);
    NuvraDocumentStudio& studio = *shown;
    const auto diagnostics = [&] { return testing::studioDiagnostics(controller); };
    ASSERT_TRUE(waitUntil([&] { return controller.state().status != DocumentStudioStatus::loading; }, 60s)) << diagnostics();
    EXPECT_EQ(controller.state().status, DocumentStudioStatus::ready) << diagnostics();
    EXPECT_EQ(studio.canvasArea()->hostView()->phase(), DocumentStudioHostView::Phase::loaded);
    EXPECT_TRUE(studio.ribbon()->isEnabled());
}

}  // namespace
}  // namespace nuvra::documents
