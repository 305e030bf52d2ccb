#pragma once

#include "platform/routing/module_route_registry.h"

#include <QString>
#include <QVariantMap>

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace nuvra::lab {

// Joins the laboratory shell to the platform's routes: page ids go to the
// laboratory shell the user is in, "/laboratory" routes open their page
// there or in a new shell.
class LaboratoryNavigation {
public:
    // Once, from the module registration.
    static void registerRoutes();

    // Pushes a new full-screen shell on the page; never reuses an open one
    // and does not wait for it to close.
    static void openPage(QWidget* origin, const QString& pageId, std::optional<QVariantMap> args = std::nullopt,
                         std::optional<QString> entityId = std::nullopt, std::optional<QString> tenantId = std::nullopt,
                         std::optional<QString> facilityId = std::nullopt);

    // The shell navigators: whether the laboratory shell around `origin`
    // took the page (a push) or went back.
    static bool navigateInLabShell(QWidget* origin, const QString& pageId, const std::optional<QVariantMap>& args = std::nullopt,
                                   const std::optional<QString>& entityId = std::nullopt);
    static bool navigateBackInLabShell(QWidget* origin);

    // The "/laboratory" matcher's handler: completes at once when the
    // enclosing shell took the page, else when the pushed shell closes.
    static QCoro::Task<> openShellForRoute(QWidget* origin, ModuleRouteRequest request);
};

}  // namespace nuvra::lab
