#include "apps/common/app_entry.h"

#include "host/engine/engine.h"
#include "host/engine/view_controller.h"
#include "testing/run_task.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using nuvra::engine::Engine;
using nuvra::engine::Project;
using nuvra::engine::ViewController;

TEST(AppEntry, InstallsAnEmptyRootViewInsideTheEngineView) {
    Project project;
    project.applicationLibraryPath = QStringLiteral(NUVRA_APP_LIBRARY);
    project.entryArguments = {"ignored", "arguments"};
    auto controller = ViewController::create(800, 600, Engine::create(project));
    ASSERT_NE(controller, nullptr);

    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return controller->engine()->rootView() != nullptr; }));
    QWidget* root = controller->engine()->rootView();
    EXPECT_EQ(root->objectName(), QStringLiteral("nuvra_root_view"));
    EXPECT_EQ(root->parentWidget(), controller->view()->nativeWindow());
    EXPECT_TRUE(root->findChildren<QWidget*>().isEmpty());
    EXPECT_FALSE(controller->engine()->events().contains(QStringLiteral("entry failed")));
}

TEST(AppEntry, RefusesToStartOutsideAnEngine) {
    ASSERT_EQ(Engine::running(), nullptr);
    const char* argv[] = {nullptr};
    EXPECT_NE(nuvra_app_main(0, argv), 0);
}

}  // namespace
