#pragma once

#include "apps/common/scaffold/scaffold_screens.h"
#include "apps/unified/unified_route_target.h"

#include <functional>
#include <map>

class QWidget;

namespace nuvra {

// What a workspace view is made from.
struct UnifiedWorkspaceRequest {
    QWidget* parent = nullptr;
    UnifiedRouteTarget target;
    // The typed platform context and its change signal (null in tests that need none).
    const ValueNotifier<std::optional<RuntimeContext>>* context = nullptr;
    std::function<void()> refresh;
    std::function<void()> logout;
    std::optional<Json> platformContext;
};
using UnifiedWorkspaceMaker = std::function<QWidget*(const UnifiedWorkspaceRequest&)>;

using UnifiedWorkspaceMakers = std::map<UnifiedWorkspace, UnifiedWorkspaceMaker>;

// Lets the enterprise administration frame open full pages over the window,
// and offer in its sidebar only the pages this build holds.
void installEnterpriseAdminPagePusher();

// The module shells this build holds. A workspace without one is left to
// the root view, which shows the home launcher for it.
const UnifiedWorkspaceMakers& unifiedWorkspaceMakers();

// The route's workspace from `makers`, or null.
QWidget* buildRouteWith(const UnifiedWorkspaceMakers& makers, UnifiedWorkspaceRequest request);

// True when an application whose workspace route is `route` (query
// included) opens a workspace this build holds; the launcher offers only those.
bool unifiedRouteOpensWorkspace(const QString& route, const std::optional<QString>& applicationCode);

// The route builder of the unified application's root view.
QWidget* buildUnifiedRoute(const ScaffoldRouteRequest& request);

}  // namespace nuvra
