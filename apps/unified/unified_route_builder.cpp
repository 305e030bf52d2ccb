#include "apps/unified/unified_route_builder.h"

namespace nuvra {

const UnifiedWorkspaceMakers& unifiedWorkspaceMakers() {
    // Each module shell takes its place here when it joins the build.
    static const UnifiedWorkspaceMakers makers;
    return makers;
}

QWidget* buildRouteWith(const UnifiedWorkspaceMakers& makers, UnifiedWorkspaceRequest request) {
    if (request.target.workspace == UnifiedWorkspace::none) return nullptr;
    const auto it = makers.find(request.target.workspace);
    if (it == makers.end() || !it->second) return nullptr;
    return it->second(request);
}

QWidget* buildUnifiedRoute(QWidget* parent, const QString& route, const std::optional<Json>& platformContext,
                           const QMap<QString, QString>& query, std::function<void()> refresh,
                           std::function<void()> logout) {
    return buildRouteWith(unifiedWorkspaceMakers(),
                          {parent, unifiedRouteTarget(route, platformContext, query), platformContext,
                           std::move(refresh), std::move(logout)});
}

}  // namespace nuvra
