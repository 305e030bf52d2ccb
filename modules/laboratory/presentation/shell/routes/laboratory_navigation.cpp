/*
 * Connects platform routes to laboratory shells. Registration hands the platform two shell
 * navigators, a handler for each fixed route and a matcher for the "/laboratory" prefix. Both
 * kinds of route handler first offer the page to the shell around the origin widget, and only when
 * there is none do they push a new shell. The boolean results of the navigators carry that
 * decision.
 */
#include "modules/laboratory/presentation/shell/routes/laboratory_navigation.h"

#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/presentation/shell/routes/lab_route_target.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/routing/service/platform_routing_service.h"

namespace nuvra::lab {

namespace {

// Both texts are read as Latin-1 when the routes are registered, so they must stay within that
// character set.
struct FixedRoute {
    const char* route;
    const char* pageId;
};

constexpr FixedRoute kFixedRoutes[] = {
    {"/laboratory/requests", "lab.requests"},
    {"/laboratory/samples", "lab.samples"},
    {"/laboratory/collection-visits", "lab.collection_visits"},
    {"/laboratory/results", "lab.results"},
    {"/laboratory/test_builder", "lab.dynamic_builder"},
};

LaboratoryShell* newShell(std::optional<QString> pageId, std::optional<QVariantMap> args, std::optional<QString> entityId,
                          std::optional<QString> tenantId = std::nullopt, std::optional<QString> facilityId = std::nullopt) {
    LaboratoryShellParams params;
    params.initialPageId = std::move(pageId);
    params.initialArgs = std::move(args);
    params.initialEntityId = std::move(entityId);
    params.tenantId = std::move(tenantId);
    params.facilityId = std::move(facilityId);
    return new LaboratoryShell(std::move(params));
}

ModuleRouteHandler fixedRouteHandler(QString pageId) {
    // The page id is captured by value because the handler outlives this call. The request is not
    // read, so a fixed route passes on no arguments and no entity id.
    return [pageId](QWidget* origin, ModuleRouteRequest) -> QCoro::Task<> {
        if (!LaboratoryNavigation::navigateInLabShell(origin, pageId)) LaboratoryNavigation::openPage(origin, pageId);
        co_return;
    };
}

}  // namespace

void LaboratoryNavigation::registerRoutes() {
    ModuleRouteRegistry::registerShellNavigator(&LaboratoryNavigation::navigateInLabShell);
    ModuleRouteRegistry::registerShellBackNavigator(&LaboratoryNavigation::navigateBackInLabShell);
    for (const FixedRoute& row : kFixedRoutes) {
        ModuleRouteRegistry::registerRoutes({QString::fromLatin1(row.route)}, fixedRouteHandler(QString::fromLatin1(row.pageId)));
    }
    // Also routes that merely share the prefix, such as "/laboratory-x".
    ModuleRouteRegistry::registerMatcher([](const QString& route) { return route.startsWith(QLatin1String("/laboratory")); },
                                         &LaboratoryNavigation::openShellForRoute);
}

void LaboratoryNavigation::openPage(QWidget* origin, const QString& pageId, std::optional<QVariantMap> args,
                                    std::optional<QString> entityId, std::optional<QString> tenantId,
                                    std::optional<QString> facilityId) {
    LaboratoryShell* shell = newShell(pageId, std::move(args), std::move(entityId), std::move(tenantId), std::move(facilityId));
    // The push runs detached, so the caller gets control back while the shell is still open.
    fireAndForget(PlatformRoutingService::pushPage(origin, shell), QStringLiteral("laboratory page"));
}

bool LaboratoryNavigation::navigateInLabShell(QWidget* origin, const QString& pageId, const std::optional<QVariantMap>& args,
                                              const std::optional<QString>& entityId) {
    LabShellState* state = LabShellScope::of(origin);
    // False means that origin is in no laboratory shell, which tells the handlers here to push a
    // new one.
    if (!state) return false;
    state->navigateTo(pageId, args, entityId);
    return true;
}

bool LaboratoryNavigation::navigateBackInLabShell(QWidget* origin) {
    LabShellState* state = LabShellScope::of(origin);
    // An empty history gives false just as a missing shell does, so the caller cannot tell the two
    // apart.
    if (!state || !state->canGoBack()) return false;
    return state->goBack();
}

QCoro::Task<> LaboratoryNavigation::openShellForRoute(QWidget* origin, ModuleRouteRequest request) {
    LabRouteTarget target = labRouteTargetOf(request.route);
    // The target is passed without moving, because it is still needed when no shell takes the
    // page; the moves below happen only in that case.
    if (navigateInLabShell(origin, target.pageId, target.args, target.entityId)) co_return;
    auto pushing = PlatformRoutingService::pushPage(
        origin, newShell(std::move(target.pageId), std::move(target.args), std::move(target.entityId)));
    co_await std::move(pushing);
}

}  // namespace nuvra::lab
