/*
 * Connects notifications to the application's start-up, to identity changes and to logout.
 * Registering the screens hands the SDK contracts whose builders make a page when called. The push
 * part listens to the identity runtime's context notifier and passes signed-in contexts to the
 * process-wide push registrar. Logout awaits the same registrar, so a token registered by a sync
 * is the one taken back.
 */
#include "platform/notifications/onboarding/notification_platform_onboarding.h"

#include "core/workspace/nuvra_application_sdk.h"
#include "platform/common/async.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/notifications/push/push_token_registrar.h"
#include "platform/notifications/ui/notification_center_page.h"
#include "platform/notifications/ui/notification_settings_page.h"

namespace nuvra {

void NotificationPlatformOnboarding::registerScreens() {
    ScreenContract inbox;
    inbox.code = QStringLiteral("platform.notifications");
    inbox.appCode = QStringLiteral("platform");
    inbox.titleKey = QStringLiteral("notificationCenterTitle");
    inbox.titleAr = QStringLiteral("الإشعارات");
    inbox.titleEn = QStringLiteral("Notifications");
    inbox.route = QStringLiteral("/notifications");
    // The parent argument is ignored, so the page comes back unparented and whoever calls the
    // builder has to own it.
    inbox.builder = [](QWidget*) -> QWidget* { return new NotificationCenterPage(NotificationCenterPageOptions{}); };
    NuvraApplicationSDK::registerScreen(inbox);

    ScreenContract preferences;
    preferences.code = QStringLiteral("platform.notification_preferences");
    preferences.appCode = QStringLiteral("platform");
    preferences.titleKey = QStringLiteral("notificationSettingsTitle");
    preferences.titleAr = QStringLiteral("إعدادات الإشعارات");
    preferences.titleEn = QStringLiteral("Notification Settings");
    preferences.route = QStringLiteral("/settings/notifications");
    // No service and no tenant: the page makes its own.
    preferences.builder = [](QWidget*) -> QWidget* { return new NotificationSettingsPage(NotificationSettingsPageOptions{}); };
    NuvraApplicationSDK::registerScreen(preferences);
}

void NotificationPlatformOnboarding::registerPushTokenSync() {
    auto& notifier = PlatformIdentityRuntime::instance().currentContextNotifier;
    // The notifier is sender and context object alike, so the connection lasts as long as it does.
    // Every call connects once more: two calls would start two syncs per change.
    QObject::connect(&notifier, &NotifierSignal::changed, &notifier, [&notifier] {
        // Signing out leaves nothing to sync.
        if (!notifier.value()) return;
        // The registrar is looked up at the time of the change, so one replaced after this
        // connection was made is still the one used.
        fireAndForget(PushTokenRegistrar::instance().sync(), QStringLiteral("push token sync"));
    });
}

QCoro::Task<> NotificationPlatformOnboarding::unregisterPushToken() {
    auto removing = PushTokenRegistrar::instance().unregister();
    co_await std::move(removing);
}

}  // namespace nuvra
