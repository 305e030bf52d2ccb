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

QWidget* buildUnifiedRoute(const ScaffoldRouteRequest& request) {
    return buildRouteWith(unifiedWorkspaceMakers(),
                          {request.parent, unifiedRouteTarget(request.path, request.activeApplicationCode, request.query),
                           request.context, request.refresh, request.logout});
}

}  // namespace nuvra
