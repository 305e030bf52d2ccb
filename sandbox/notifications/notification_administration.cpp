/*
 * Sets up the notification administration endpoints and decides which organization a request
 * manages. Registration fills in the demo setup and then adds the dispatch, provider route and
 * template endpoints. managingCaller reduces a caller to one organization.
 */
#include "sandbox/notifications/notification_administration.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

namespace nuvra::sandbox::notifications {

void registerNotificationAdministrationEndpoints(SandboxServer& server) {
    seedDemoNotificationAdministration(server);
    registerDispatchEndpoints(server);
    registerProviderRouteEndpoints(server);
    registerTemplateEndpoints(server);
}

ScopeRule administrationScope() {
    return {true, ScopeRule::Need::Required, ScopeRule::Need::Optional, ScopeRule::Need::Ignored, {}};
}

Caller managingCaller(SandboxServer& server, const Caller& caller) {
    const QString& right = administrationRight;
    QStringList managed;
    for (const Membership& m : server.users().memberships(caller.user.id)) {
        // Several memberships may name one organization; counting it twice would wrongly ask for
        // the header below.
        if (m.tenantId != caller.tenant || managed.contains(m.organizationId)) continue;
        if (!caller.organization.isEmpty() && m.organizationId != caller.organization) continue;
        if (security::accessAt(server, caller.user.id, m.organizationId, {}).holds(right)) managed.append(m.organizationId);
    }
    // An organization header naming a place where the caller lacks the right also ends here, with
    // 403 and not 400.
    if (managed.isEmpty()) throw ApiError::forbidden(QStringLiteral("This needs the right %1.").arg(right));
    if (managed.size() > 1) {
        throw ApiError::badRequest(QStringLiteral("SCOPE_REQUIRED"), QStringLiteral("X-Organization-Id is required."),
                                   Json{{"header", "x-organization-id"}});
    }
    // A changed copy: the caller passed in keeps its own organization.
    Caller scoped = caller;
    scoped.organization = managed.front();
    return scoped;
}

}  // namespace nuvra::sandbox::notifications
