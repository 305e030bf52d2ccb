/*
 * Supplies the scope rule that notification routes register with, and the tenant check their
 * handlers call themselves because that rule lets a request arrive without a tenant.
 */
#include "sandbox/notifications/notification_scope.h"

#include "sandbox/api_error.h"

namespace nuvra::sandbox::notifications {

ScopeRule notificationScope() {
    return {true, ScopeRule::Need::Optional, ScopeRule::Need::Optional, ScopeRule::Need::Ignored, {}};
}

QString requireTenant(const Caller& caller) {
    if (caller.tenant.isEmpty()) throw ApiError::forbidden(QStringLiteral("A tenant or organization context is required."));
    return caller.tenant;
}

}  // namespace nuvra::sandbox::notifications
