/*
 * Fills in the default navigator, so a caller can call the result without testing for an empty
 * function.
 */
#include "platform/notifications/ui/notification_navigator.h"

#include "platform/routing/service/platform_routing_service.h"

namespace nuvra {

NotificationNavigator notificationNavigatorOr(NotificationNavigator given) {
    if (given) return given;
    return [](QWidget* from, QString route) { return PlatformRoutingService::navigateTo(from, std::move(route)); };
}

}  // namespace nuvra
