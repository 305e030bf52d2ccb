#pragma once

#include <QCoro/QCoroTask>

namespace nuvra {

// The notification subsystem's part of the start-up.
class NotificationPlatformOnboarding {
public:
    // The inbox ("platform.notifications", "/notifications"), then the
    // delivery settings ("platform.notification_preferences", "/settings/notifications").
    static void registerScreens();
    // Every new context of a signed-in person starts a push-token sync.
    static void registerPushTokenSync();
    // What logout runs before it ends the session.
    static QCoro::Task<> unregisterPushToken();
};

}  // namespace nuvra
