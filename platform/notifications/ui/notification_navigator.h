#pragma once

#include <QCoro/QCoroTask>

#include <QString>

#include <functional>

class QWidget;

namespace nuvra {

// Opens an in-app route from a place in the interface. The host may give its
// own; by default routes go to PlatformRoutingService::navigateTo. Routes
// from notifications go nowhere else (never to a browser).
using NotificationNavigator = std::function<QCoro::Task<>(QWidget* from, QString route)>;

// `given` when set, else the routing service's navigateTo.
NotificationNavigator notificationNavigatorOr(NotificationNavigator given);

}  // namespace nuvra
