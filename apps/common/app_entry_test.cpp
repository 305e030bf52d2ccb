/*
 * Exercises the application entry in two ways: loaded from its built library by an engine that
 * talks to a test backend, and called directly with no engine running. The first test follows the
 * start from view controller to root widget to sign-in screen; the second expects a non-zero code.
 */
#include "apps/common/app_entry.h"

#include "host/engine/engine.h"
#include "host/engine/view_controller.h"
#include "testing/backend/test_backend.h"
#include "testing/build_file.h"
#include "testing/run_task.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using nuvra::engine::Engine;
using nuvra::engine::Project;
using nuvra::engine::ViewController;

TEST(AppEntry, StartsTheRootViewInsideTheEngineViewOnTheSignInScreen) {
    nuvra::testing::TestBackend backend;
    backend.start();
    // The variable belongs to the whole process, hence the qunsetenv at the end of the test.
    qputenv("NUVRA_API_ORIGIN", backend.baseUrl().toString().toUtf8());

    Project project;
    project.applicationLibraryPath = nuvra::testing::buildFile(NUVRA_APP_LIBRARY);
    project.entryArguments = {"ignored", "arguments"};
    auto controller = ViewController::create(800, 600, Engine::create(project));
    ASSERT_NE(controller, nullptr);

    // The entry returns before its start task has finished, so the root view is waited for.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return controller->engine()->rootView() != nullptr; }, std::chrono::seconds(25)));
    QWidget* root = controller->engine()->rootView();
    EXPECT_EQ(root->objectName(), QStringLiteral("nuvra_app_scaffold"));
    EXPECT_EQ(root->parentWidget(), controller->view()->nativeWindow());
    // Nobody is signed in: the loading view gives way to the sign-in screen.
    EXPECT_TRUE(
        nuvra::testing::waitUntil([&] { return root->findChild<QWidget*>(QStringLiteral("production_auth_screen")) != nullptr; },
                                  std::chrono::seconds(10)));
    // A start that throws is reported to the engine, not through the entry's return code.
    EXPECT_FALSE(controller->engine()->events().contains(QStringLiteral("entry failed")));
    qunsetenv("NUVRA_API_ORIGIN");
}

TEST(AppEntry, RefusesToStartOutsideAnEngine) {
    // Precondition: a running engine would let the entry past its check.
    ASSERT_EQ(Engine::running(), nullptr);
    const char* argv[] = {nullptr};
    EXPECT_NE(nuvra_app_main(0, argv), 0);
}

}  // namespace
