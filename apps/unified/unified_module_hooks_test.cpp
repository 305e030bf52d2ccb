// The My Work page's back control in the program's page host: shown in the
// context-required notice only for a page pushed over the screen, and it
// closes that page; the page that is the screen has nothing to go back to.

#include "apps/unified/unified_module_hooks.h"
#include "apps/common/scaffold/page_host.h"
#include "platform/common/async.h"
#include "platform/tasks/my_work/my_work_controller.h"
#include "platform/tasks/my_work_page/my_work_page.h"
#include "platform/tasks/my_work_page/my_work_result_view.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/my_work/my_work_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/signed_in_stand_in.h"
#include "sandbox/tasks/task_endpoints.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/stand_in_server_fixture.h"

#include <QAbstractButton>
#include <QPointer>

#include <optional>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::waitUntil;

class MyWorkInThePageHost : public nuvra::testing::StandInServerFixture {
protected:
    MyWorkInThePageHost() : StandInServerFixture({sandbox::registerIdentityEndpoints, sandbox::registerTaskEndpoints}, false) {
        sandbox::my_work::MyWorkStandInSettings settings;
        // Makes the server demand an application context, which brings up the notice that holds
        // the back button.
        settings.requireApplicationContext = true;
        sandbox::registerMyWorkEndpoints(server, settings);
        session.emplace(server, testing::demo_ids::users::technician, testing::demo_ids::emails::technician);
        // The cache is static, so a result left by an earlier test could otherwise stand in for
        // the server's answer.
        MyWorkController::invalidateCache();
        installUnifiedModuleHooks();
    }
    ~MyWorkInThePageHost() override {
        // The host goes first, with the pages it holds, and pending events are handled before the
        // static closer and cache are cleared.
        host.reset();
        QCoreApplication::processEvents();
        MyWorkPage::setPageCloser({});
        MyWorkController::invalidateCache();
    }

    // Accepts null because a QPointer may have been cleared while waiting. The controller's flag
    // alone is not enough: loading must have ended and the view must already show the notice.
    static bool askedForContext(const MyWorkPage* page) {
        return page != nullptr && page->controller()->contextRequired() && !page->controller()->isLoading() &&
               page->resultView()->shownKey() == QLatin1String("my_work_context_required");
    }
    static QAbstractButton* backButton(const MyWorkPage* page) {
        return page->findChild<QAbstractButton*>(QStringLiteral("btn_my_work_context_back"));
    }

    std::unique_ptr<PageHost> host = std::make_unique<PageHost>();
};

TEST_F(MyWorkInThePageHost, OnlyAPushedPageGoesBack) {
    auto* screen = new MyWorkPage(MyWorkConfig{QStringLiteral("my_work"), {}});
    host->setScreen(screen, QStringLiteral("/my-work"));
    host->resize(1200, 800);
    host->show();
    ASSERT_TRUE(waitUntil([&] { return askedForContext(screen); }, std::chrono::seconds(15)));
    EXPECT_EQ(backButton(screen), nullptr) << "the screen has nothing under it";

    QPointer<MyWorkPage> pushed = new MyWorkPage(MyWorkConfig{QStringLiteral("my_work"), {}});
    // The push task is not awaited, since the test itself has to click the button that closes the
    // page.
    fireAndForget(host->push(pushed));
    ASSERT_TRUE(waitUntil([&] { return askedForContext(pushed); }, std::chrono::seconds(15)));
    // The notice's buttons show on the next pass of the event loop.
    ASSERT_TRUE(waitUntil([&] { return backButton(pushed) != nullptr && backButton(pushed)->isVisible(); }));
    backButton(pushed)->click();
    ASSERT_TRUE(waitUntil([&] { return host->pages().empty(); }));
    EXPECT_EQ(host->currentWidget(), screen);
    // Delivers the pending deferred deletions now. The QPointer turns null only when the page is
    // really destroyed, so this proves it was deleted and not just hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pushed.isNull());
}

}  // namespace
}  // namespace nuvra
