// How the unified application wires My Work and the notification center:
// the start-up registrations and their order, the workspace and core-screen
// makers, the push hook and logout's removal of the device's token.

#include "apps/common/startup/nuvra_application_bootstrap.h"
#include "apps/common/startup/startup_hooks.h"
#include "apps/unified/unified_application.h"
#include "apps/unified/unified_module_hooks.h"
#include "apps/unified/unified_route_builder.h"
#include "core/workspace/nuvra_application_sdk.h"
#include "core/workspace/screen_runtime_registry.h"
#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/identity/identity_runtime_test_support.h"
#include "platform/notifications/push/push_test_support.h"
#include "platform/notifications/push/push_token_registrar.h"
#include "platform/notifications/ui/notification_center_page.h"
#include "platform/notifications/ui/notification_page_header.h"
#include "platform/notifications/ui/notification_settings_page.h"
#include "platform/tasks/my_work_page/my_work_page.h"
#include "testing/reset_around_test.h"

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

// The hooks, the screen registry and the SDK are process-wide, so they are reset around each test.
// A registration left by another test would disturb the order of codes checked below.
class UnifiedStartUp : public testing::ResetAroundTest<&StartupHooks::resetForTesting, &ScreenRuntimeRegistry::resetForTesting,
                                                       &NuvraApplicationSDK::resetForTesting> {};

TEST_F(UnifiedStartUp, NotificationScreensFollowMyWorkInTheStartUp) {
    installUnifiedModuleHooks();
    // The registrations reach the modules through the hooks, so the hooks have to be installed
    // before this loop. Running them in list order is what gives the registry its order.
    for (const ModuleRegistrar& registration : NuvraApplicationBootstrap::platformRegistrations()) registration.registerModule();
    const QStringList codes = ScreenRuntimeRegistry::codes();
    // Only the first three places are fixed; further screens may follow them.
    ASSERT_GE(codes.size(), 3);
    EXPECT_EQ(codes.mid(0, 3), (QStringList{"platform.my_work", "platform.notifications", "platform.notification_preferences"}));
    EXPECT_EQ(ScreenRuntimeRegistry::screen(QStringLiteral("platform.notification_preferences"))->route,
              QStringLiteral("/settings/notifications"));
}

TEST_F(UnifiedStartUp, ThePushStartUpCompletesAtOnceAndSendsNothing) {
    installUnifiedModuleHooks();
    const auto& push = StartupHooks::instance().initializePush;
    // Stops the test if the hook is empty, since calling an empty std::function throws.
    ASSERT_TRUE(push);
    bool done = false;
    // The coroutine uses the captures stored in the lambda object, so the lambda is kept in a
    // named variable that lives longer than the task.
    auto run = [&]() -> QCoro::Task<> {
        co_await push();
        done = true;
    };
    // A QCoro task starts running when it is called and returns at its first real suspension. No
    // event loop runs between this call and the check, so done can be true only if the push
    // start-up finished without waiting.
    auto running = run();
    EXPECT_TRUE(done) << "nothing to wait for";
}

// Runs the whole path from request to widget: the route target picks the workspace and the maker
// registered for it builds the view.
TEST(UnifiedMyWorkRoute, MyWorkOpensAsAFullPageUnlessTheLaboratoryIsActive) {
    struct Row {
        std::optional<QString> activeApplication;
        QMap<QString, QString> query;
        bool laboratory;
    };
    // The active application is asked first and the app query value stands in when there is none.
    // The code is matched by prefix, so both "laboratory" and "laboratory.construction" lead to
    // the laboratory, while "platform" and "education.student" keep the full page.
    const Row rows[] = {
        {std::nullopt, {}, false},
        {QStringLiteral("platform"), {}, false},
        {QStringLiteral("education.student"), {}, false},
        {std::nullopt, {{QStringLiteral("app"), QStringLiteral("laboratory")}}, true},
        {QStringLiteral("laboratory.construction"), {}, true},
    };
    for (const Row& row : rows) {
        // Names the row in a failure by its active application, else by its app query value, else
        // by "none".
        SCOPED_TRACE(
            row.activeApplication.value_or(row.query.value(QStringLiteral("app"), QStringLiteral("none"))).toStdString());
        ScaffoldRouteRequest request;
        request.path = QStringLiteral("/my-work");
        request.query = row.query;
        request.activeApplicationCode = row.activeApplication;
        std::unique_ptr<QWidget> built(buildUnifiedRoute(request));
        ASSERT_NE(built, nullptr);
        if (row.laboratory) {
            auto* shell = qobject_cast<lab::LaboratoryShell*>(built.get());
            ASSERT_NE(shell, nullptr);
            // The laboratory shell must open on its own My Work page rather than on some other
            // start page.
            EXPECT_EQ(shell->state().activePageId(), QStringLiteral("platform.my_work"));
            continue;
        }
        auto* page = qobject_cast<MyWorkPage*>(built.get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->config().workspaceKey, QStringLiteral("my_work"));
        EXPECT_FALSE(page->isEmbedded());
    }
    // This path matches no workspace, so the target stays none and the builder returns null
    // instead of a widget.
    ScaffoldRouteRequest notifications;
    notifications.path = QStringLiteral("/notifications");
    EXPECT_EQ(buildUnifiedRoute(notifications), nullptr) << "the root view shows the inbox itself";
}

// Calls the factories directly, without a root view, so the test owns both widgets and deletes
// them through the unique pointers.
TEST(UnifiedCoreScreens, TheInboxAndTheSettingsAreFullPagesWithTheirOwnService) {
    const ScaffoldScreenFactories screens = unifiedScreens();
    // Both factories are checked before use, because calling an empty one would throw.
    ASSERT_TRUE(screens.notifications);
    ASSERT_TRUE(screens.notificationSettings);
    std::unique_ptr<QWidget> inbox(screens.notifications());
    auto* center = qobject_cast<NotificationCenterPage*>(inbox.get());
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(center->header()->look(), NotificationPageHeader::Look::titleBar);
    std::unique_ptr<QWidget> settings(screens.notificationSettings());
    auto* preferences = qobject_cast<NotificationSettingsPage*>(settings.get());
    ASSERT_NE(preferences, nullptr);
    // The factory passes in neither a service nor a tenant, so both read as unset on the new page.
    EXPECT_EQ(preferences->service(), nullptr);
    EXPECT_FALSE(preferences->tenantId().has_value());
}

// The hook as the bootstrap runs it, with a push source that has a token.
class UnifiedPushHook : public identitytest::IdentityRuntimeFixture {
protected:
    // The base fixture is set up first. The hooks are then cleared and installed afresh, so the
    // sync hook used below is the one from the unified build.
    void SetUp() override {
        IdentityRuntimeFixture::SetUp();
        StartupHooks::resetForTesting();
        installUnifiedModuleHooks();
        // Empty success replies for the three calls of the scenario: storing the token, removing
        // it and logging out.
        backend.on("PUT", path).replyEmpty(204);
        backend.on("DELETE", path).replyEmpty(204);
        backend.on("POST", identitytest::kLogoutPath).replyEmpty(204);
        source->token = QStringLiteral("tok-1");
        PlatformApiClientOptions options;
        PlatformApiConfig config;
        config.configuredBaseUrl = backend.baseUrl().toString();
        // Without retries a failed request is not repeated, so the request counts below stand for
        // single attempts.
        config.maxRetries = 0;
        options.config = config;
        // Puts a registrar in place that talks to the test backend and the scripted source. It has
        // to be there before the sync hook runs. The last lambda copies the shared pointer, so the
        // preference store lives as long as the registrar needs it.
        PushTokenRegistrar::resetForTesting(std::make_unique<PushTokenRegistrar>(
            source, ApiPushTokenGateway(PlatformApiClient(options)),
            [prefs = devicePreferences] { return PushTokenRegistrar::storedDeviceId(*prefs); }));
    }
    // The registrar and the hooks are static and would outlive the fixture, so they are reset
    // after the identity runtime has been torn down.
    void TearDown() override {
        IdentityRuntimeFixture::TearDown();
        PushTokenRegistrar::resetForTesting();
        StartupHooks::resetForTesting();
    }

    const QString path = QString::fromLatin1(kPushTokenPath);
    // Shared between the test and the registrar, so a token set here is the one the registrar
    // reads.
    std::shared_ptr<pushtest::ScriptedPushTokenSource> source = std::make_shared<pushtest::ScriptedPushTokenSource>();
    std::shared_ptr<MemoryPreferenceStore> devicePreferences = std::make_shared<MemoryPreferenceStore>();
};

// Follows one token through a session: the hook starts the sync, sign-in sends the PUT, and logout
// sends the DELETE before the session is gone.
TEST_F(UnifiedPushHook, SignInRegistersAndLogoutRemovesTheToken) {
    StartupHooks::instance().registerPushTokenSync();
    signInAs("u1", "ten-1");
    ASSERT_TRUE(backend.waitForRequestsTo("PUT", path, 1));
    // The backend sees the request before the client has handled the reply. Waiting for the stored
    // token as well makes sure logout starts with a completed registration.
    ASSERT_TRUE(testing::waitUntil([] { return PushTokenRegistrar::instance().lastRegisteredToken().has_value(); }));
    testing::runTask(runtime().logout());
    // Fatal on failure, because the next check reads the first entry of the request list.
    ASSERT_EQ(hits("DELETE", path), 1);
    // The bearer header shows that the removal went out while the session's token was still in
    // use.
    EXPECT_EQ(backend.requestsTo("DELETE", path)[0].header("authorization"), "Bearer a1");
    EXPECT_EQ(hits("POST", identitytest::kLogoutPath), 1);
}

}  // namespace
}  // namespace nuvra
