#pragma once

#include "platform/common/json.h"
#include "sandbox/access_guard.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::tasks {

// Whether the facility belongs to the caller's organization and the caller
// is a member there.
bool ownFacility(SandboxServer& server, const Caller& caller, const QString& facility);

// 403 unless the caller holds "organization.manage" at the facility (or, for
// an empty one, in the organization).
void requireManage(SandboxServer& server, const Caller& caller, const QString& facility);

// The scope a new administration entity names must be the caller's own:
// `tenant_id` the caller's tenant and `scope_type`/`scope_uuid` one of their
// facilities, their organization or their tenant (403; 400 for another
// type). Gives the facility of a facility scope, else the empty text.
QString checkedAdminScope(SandboxServer& server, const Caller& caller, const Json& body);

// Task administration routes: signed in, in the caller's tenant and
// organization, at a facility when the request names one.
inline ScopeRule taskAdminRouteScope() {
    return ScopeRule{true, ScopeRule::Need::Required, ScopeRule::Need::Required, ScopeRule::Need::Optional, {}};
}

// Adds task administration routes under /api/v1/assignments/, each in the scope above.
class TaskAdminRoutes {
public:
    explicit TaskAdminRoutes(RouteTable& routes) : routes_(routes) {}
    void add(const char* method, const QString& path, HandlerFn handler) {
        routes_.addHandler(QLatin1String(method), QStringLiteral("/api/v1/assignments/") + path, scope_, std::move(handler));
    }

private:
    RouteTable& routes_;
    const ScopeRule scope_ = taskAdminRouteScope();
};

}  // namespace nuvra::sandbox::tasks
