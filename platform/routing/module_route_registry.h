#pragma once

#include "platform/navigation/view_builder.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace nuvra {

// A route as requested, query included ("/laboratory/requests?tab=open").
struct ModuleRouteRequest {
    QString route;
};

// Completes when the navigation it started completes.
using ModuleRouteHandler = std::function<QCoro::Task<>(QWidget* origin, ModuleRouteRequest request)>;
using ModuleRouteMatcher = std::function<bool(const QString& route)>;
// True when its shell is an ancestor of the context and it opened the page.
using ShellNavigator = std::function<bool(QWidget* origin, const QString& pageId, const std::optional<QVariantMap>& args,
                                          const std::optional<QString>& entityId)>;
// True when its shell is active and it went back.
using ShellBackNavigator = std::function<bool(QWidget* origin)>;

// Process-wide routes to module workspaces and the navigators of the module
// shells. Filled during the bootstrap; nothing is removed.
class ModuleRouteRegistry {
public:
    // Replaces earlier handlers of the same paths.
    static void registerRoutes(const QStringList& routes, ModuleRouteHandler handler);
    static void registerMatcher(ModuleRouteMatcher matcher, ModuleRouteHandler handler);
    static void registerShellNavigator(ShellNavigator navigator);
    static void registerShellBackNavigator(ShellBackNavigator navigator);

    // Exact route (whole text, query included), else the first matcher that holds.
    static std::optional<ModuleRouteHandler> resolve(const QString& route);

    // Asks the navigators in registration order; stops at the first that accepts.
    static bool navigateInActiveShell(QWidget* origin, const QString& pageId,
                                      const std::optional<QVariantMap>& args = std::nullopt,
                                      const std::optional<QString>& entityId = std::nullopt);
    static bool navigateBackInActiveShell(QWidget* origin);

    // Tests only: forgets every registration.
    static void resetForTesting();
};

}  // namespace nuvra
