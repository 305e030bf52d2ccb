/*
 * Keeps one process-wide table of route handlers and shell navigators, and answers lookups from
 * it. Modules add entries through the register functions; resolve then picks a handler, which the
 * caller runs, while the two navigate functions call the navigators themselves. Order of
 * registration matters for matchers and navigators, since the first to accept wins. There is no
 * locking around the shared state.
 */
#include "platform/routing/module_route_registry.h"

#include <QHash>

#include <utility>
#include <vector>

namespace nuvra {

namespace {

struct Routes {
    QHash<QString, ModuleRouteHandler> exactRoutes;
    std::vector<std::pair<ModuleRouteMatcher, ModuleRouteHandler>> matchers;
    std::vector<ShellNavigator> shellNavigators;
    std::vector<ShellBackNavigator> shellBackNavigators;
};

Routes& routes() {
    // Built on first use, so a registration made during static initialisation of another source
    // file still finds it ready.
    static Routes state;
    return state;
}

}  // namespace

void ModuleRouteRegistry::registerRoutes(const QStringList& paths, ModuleRouteHandler handler) {
    for (const QString& path : paths) routes().exactRoutes.insert(path, handler);
}

void ModuleRouteRegistry::registerMatcher(ModuleRouteMatcher matcher, ModuleRouteHandler handler) {
    routes().matchers.emplace_back(std::move(matcher), std::move(handler));
}

void ModuleRouteRegistry::registerShellNavigator(ShellNavigator navigator) {
    routes().shellNavigators.push_back(std::move(navigator));
}

void ModuleRouteRegistry::registerShellBackNavigator(ShellBackNavigator navigator) {
    routes().shellBackNavigators.push_back(std::move(navigator));
}

std::optional<ModuleRouteHandler> ModuleRouteRegistry::resolve(const QString& route) {
    const auto& state = routes();
    // The exact table is consulted first, so a broad matcher can't take over a path registered by
    // name. The handler is returned as a copy.
    if (auto it = state.exactRoutes.constFind(route); it != state.exactRoutes.constEnd()) return *it;
    for (const auto& [matches, handler] : state.matchers) {
        // An empty std::function would throw when called, so an empty matcher is skipped.
        if (matches && matches(route)) return handler;
    }
    return std::nullopt;
}

bool ModuleRouteRegistry::navigateInActiveShell(QWidget* origin, const QString& pageId, const std::optional<QVariantMap>& args,
                                                const std::optional<QString>& entityId) {
    for (const auto& navigator : routes().shellNavigators) {
        if (navigator && navigator(origin, pageId, args, entityId)) return true;
    }
    return false;
}

bool ModuleRouteRegistry::navigateBackInActiveShell(QWidget* origin) {
    for (const auto& navigator : routes().shellBackNavigators) {
        if (navigator && navigator(origin)) return true;
    }
    return false;
}

// Assigning a fresh object clears the four containers together.
void ModuleRouteRegistry::resetForTesting() { routes() = Routes{}; }

}  // namespace nuvra
