/*
 * Checks that the notification screens are registered with the right contracts and that the push
 * token follows the person's session. The screen test reads the contracts back and runs their
 * builders. The session tests swap the process-wide push registrar for one on the fixture's back
 * end, connect it to the identity runtime, then sign in, switch and log out while counting
 * requests. A test calls useSource before signInAs, because the context listener has to be
 * connected before the first context appears.
 */
#include "platform/notifications/onboarding/notification_platform_onboarding.h"

#include "core/workspace/nuvra_application_sdk.h"
#include "core/workspace/screen_runtime_registry.h"
#include "platform/identity/identity_runtime_test_support.h"
#include "platform/notifications/notification_test_support.h"
#include "platform/notifications/push/no_push_token_source.h"
#include "platform/notifications/push/push_test_support.h"
#include "platform/notifications/push/push_token_registrar.h"
#include "platform/notifications/ui/notification_center_page.h"
#include "platform/notifications/ui/notification_page_header.h"
#include "platform/notifications/ui/notification_settings_page.h"

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

using namespace std::chrono_literals;
using testing::runTask;
using testing::waitUntil;

TEST(NotificationOnboarding, RegistersTheInboxThenTheSettingsScreen) {
    // Both registries are process-wide, so they are cleared before the test and again after it.
    // Otherwise the exact list of codes below would depend on which tests ran earlier.
    ScreenRuntimeRegistry::resetForTesting();
    NuvraApplicationSDK::resetForTesting();
    NotificationPlatformOnboarding::registerScreens();
    // The comparison is of ordered lists, so swapping the two registrations fails it even though
    // both screens would exist.
    EXPECT_EQ(ScreenRuntimeRegistry::codes(), (QStringList{"platform.notifications", "platform.notification_preferences"}));

    struct Row {
        const char* code;
        const char* titleKey;
        QString titleAr;
        const char* titleEn;
        const char* route;
    };
    const Row rows[] = {
        {"platform.notifications", "notificationCenterTitle", QStringLiteral("الإشعارات"), "Notifications", "/notifications"},
        {"platform.notification_preferences", "notificationSettingsTitle", QStringLiteral("إعدادات الإشعارات"),
         "Notification Settings", "/settings/notifications"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        const std::optional<ScreenContract> contract =
            NuvraApplicationSDK::registeredScreenContract(QString::fromLatin1(row.code));
        // An assertion that stops the test, since the lines below dereference the optional.
        ASSERT_TRUE(contract.has_value());
        EXPECT_EQ(contract->appCode, QStringLiteral("platform"));
        EXPECT_EQ(contract->titleKey, QString::fromLatin1(row.titleKey));
        EXPECT_EQ(contract->titleAr, row.titleAr);
        EXPECT_EQ(contract->titleEn, QString::fromLatin1(row.titleEn));
        EXPECT_EQ(contract->route, QString::fromLatin1(row.route));
        ASSERT_TRUE(ScreenRuntimeRegistry::screen(contract->code).has_value());
    }

    // The builder gets no parent, which leaves the unique_ptr as the page's sole owner.
    std::unique_ptr<QWidget> inbox(ScreenRuntimeRegistry::screen(QStringLiteral("platform.notifications"))->builder(nullptr));
    auto* center = qobject_cast<NotificationCenterPage*>(inbox.get());
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(center->header()->look(), NotificationPageHeader::Look::titleBar) << "a full page, not embedded";

    std::unique_ptr<QWidget> settings(
        ScreenRuntimeRegistry::screen(QStringLiteral("platform.notification_preferences"))->builder(nullptr));
    auto* preferences = qobject_cast<NotificationSettingsPage*>(settings.get());
    ASSERT_NE(preferences, nullptr);
    // The builder passes default options, so neither a tenant nor a service may be set on a page
    // that was built but not shown.
    EXPECT_FALSE(preferences->tenantId().has_value());
    EXPECT_EQ(preferences->service(), nullptr) << "the page makes its own service when shown";

    ScreenRuntimeRegistry::resetForTesting();
    NuvraApplicationSDK::resetForTesting();
}

// The person's session on a loopback back end, with the process's push
// registrar replaced by one on the same back end.
class PushFollowsTheSession : public identitytest::IdentityRuntimeFixture {
protected:
    void SetUp() override {
        // Assigned before the base SetUp, so the hook is already in place for whatever that sets
        // up. It is the real logout step, not a stub.
        unregisterPushToken = [] { return NotificationPlatformOnboarding::unregisterPushToken(); };
        IdentityRuntimeFixture::SetUp();
        backend.on("PUT", path).replyEmpty(204);
        backend.on("DELETE", path).replyEmpty(204);
        backend.on("POST", identitytest::kLogoutPath).replyEmpty(204);
        backend.on("POST", identitytest::kSwitchPath).reply(200, identitytest::contextFor("u1", "ten-2"));
    }
    void TearDown() override {
        IdentityRuntimeFixture::TearDown();
        // Dropping the replacement makes the next instance() build the default registrar, so later
        // tests do not send to this fixture's back end.
        PushTokenRegistrar::resetForTesting();
    }

    void useSource(std::shared_ptr<PushTokenSource> source) {
        // The process-wide session: the identity runtime's bearer token.
        PlatformApiClientOptions options;
        PlatformApiConfig config;
        config.configuredBaseUrl = backend.baseUrl().toString();
        // Without retries a failed call is one request, which keeps the hit counts equal to the
        // registrar's attempts.
        config.maxRetries = 0;
        options.config = config;
        // The device id lambda holds its own shared_ptr to the preferences, so the store lives as
        // long as the registrar that reads it.
        PushTokenRegistrar::resetForTesting(std::make_unique<PushTokenRegistrar>(
            std::move(source), ApiPushTokenGateway(PlatformApiClient(options)),
            [prefs = devicePreferences] { return PushTokenRegistrar::storedDeviceId(*prefs); }));
        // Connects the listener to the runtime's notifier. A context set before this point would
        // start no sync.
        NotificationPlatformOnboarding::registerPushTokenSync();
    }

    int pushCalls() const { return hits("PUT", path) + hits("DELETE", path); }

    const QString path = QString::fromLatin1(kPushTokenPath);
    std::shared_ptr<MemoryPreferenceStore> devicePreferences = std::make_shared<MemoryPreferenceStore>();
};

TEST_F(PushFollowsTheSession, TheDesktopSendsNothingOnSignInSwitchOrLogout) {
    // This source reports no push support, so sync() returns before it asks for a token and
    // unregister() returns before it sends anything.
    useSource(NoPushTokenSource::shared());
    signInAs("u1", "ten-1");
    ASSERT_TRUE(runtime().currentContext().has_value());
    runTask(runtime().switchContext(QStringLiteral("fac-2")));
    runTask(runtime().logout());
    // An absent request cannot be waited for, so the test leaves time for a stray one to arrive
    // before it counts.
    settle(150);
    EXPECT_EQ(hits("POST", identitytest::kLogoutPath), 1) << "the logout itself went out";
    EXPECT_EQ(pushCalls(), 0);
    // The device id is made inside registerToken(), which an unsupported source never reaches. No
    // id in the store shows the sync stopped earlier than that.
    EXPECT_FALSE(devicePreferences->contains(QString::fromLatin1(PushTokenRegistrar::kDeviceIdKey)));
}

TEST_F(PushFollowsTheSession, EachNewContextSyncsAndLogoutRemovesTheToken) {
    auto source = std::make_shared<pushtest::ScriptedPushTokenSource>();
    source->token = QStringLiteral("tok-1");
    useSource(source);
    signInAs("u1", "ten-1");
    ASSERT_TRUE(backend.waitForRequestsTo("PUT", path, 1));
    EXPECT_EQ(backend.requestsTo("PUT", path)[0].header("authorization"), "Bearer a1");
    runTask(runtime().switchContext(QStringLiteral("fac-2")));
    // The second token request proves that the switch started a sync of its own. That sync gets
    // "tok-1" again, finds it equal to the last registered token and sends nothing, so the PUT
    // count stays at 1 after settling.
    ASSERT_TRUE(waitUntil([&] { return source->tokenRequests >= 2; }));
    settle();
    EXPECT_EQ(hits("PUT", path), 1) << "the same token is registered once";

    runTask(runtime().logout());
    ASSERT_EQ(hits("DELETE", path), 1);
    const auto removal = backend.requestsTo("DELETE", path)[0];
    EXPECT_EQ(removal.header("authorization"), "Bearer a1") << "removed before the session ends";
    // Lists the requests in the order the back end recorded them. indexOf gives -1 for a missing
    // entry, so a logout request that never came would fail the comparison too.
    QStringList order;
    for (const auto& request : backend.requests()) order << request.method + QLatin1Char(' ') + request.path;
    EXPECT_LT(order.indexOf(QStringLiteral("DELETE ") + path),
              order.indexOf(QStringLiteral("POST ") + identitytest::kLogoutPath));
    EXPECT_EQ(removal.json()["device_id"],
              devicePreferences->getString(QString::fromLatin1(PushTokenRegistrar::kDeviceIdKey))->toStdString());
    // Ending the session also changes the context, but to none, and the listener returns on that.
    // The count taken here must therefore not grow.
    const int tokenRequestsAtLogout = source->tokenRequests;
    settle();
    EXPECT_EQ(source->tokenRequests, tokenRequestsAtLogout) << "signing out starts no sync";
}

TEST_F(PushFollowsTheSession, ASlowRemovalHoldsLogoutAtMostThreeSeconds) {
    // Takes the place of the 204 from SetUp, so the removal stays pending for the whole test.
    backend.on("DELETE", path).neverAnswer();
    auto source = std::make_shared<pushtest::ScriptedPushTokenSource>();
    source->token = QStringLiteral("tok-1");
    useSource(source);
    signInAs("u1", "ten-1");
    // The removal is sent only when a token is registered, so logging out before this point would
    // send no DELETE and have nothing to wait for.
    ASSERT_TRUE(waitUntil([] { return PushTokenRegistrar::instance().lastRegisteredToken().has_value(); }));

    bool done = false;
    auto loggingOut = [&]() -> QCoro::Task<> {
        co_await runtime().logout();
        done = true;
    };
    // The task runs until its first suspension and then hands control back, which lets the test
    // move the clock while logout is pending.
    auto running = loggingOut();
    ASSERT_TRUE(backend.waitForRequestsTo("DELETE", path, 1));
    // Tests the limit from both sides: after 2999 ms logout still waits and has sent nothing, and
    // 1 ms more makes the full 3000 ms and lets it go on. The registrar sets no time limit itself,
    // so the bound belongs to the logout that awaits it.
    clock.advance(2999ms);
    settle();
    EXPECT_FALSE(done);
    EXPECT_EQ(hits("POST", identitytest::kLogoutPath), 0);
    clock.advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(hits("POST", identitytest::kLogoutPath), 1);
    // unregister() clears the token before it sends the request, so it is forgotten although the
    // DELETE was never answered.
    EXPECT_FALSE(PushTokenRegistrar::instance().lastRegisteredToken().has_value());
}

}  // namespace
}  // namespace nuvra
