#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::notifications {

// The right of the console's screen, held across the organization.
inline const QString administrationRight = QStringLiteral("organization.manage");

// Templates, provider routes, dispatches and the operations summary of one
// organization of the X-Tenant-Id tenant, for callers holding the
// administration right across it.
// The operations summary reads the dispatches as they stand: the pending ones
// are the outbox, and the pipeline lags once the oldest has waited over 300 s
// (the dispatch worker, dispatch_worker.h, keeps it moving).
void registerNotificationAdministrationEndpoints(SandboxServer& server);

void registerDispatchEndpoints(SandboxServer& server);
void registerProviderRouteEndpoints(SandboxServer& server);
void registerTemplateEndpoints(SandboxServer& server);
void seedDemoNotificationAdministration(SandboxServer& server);

inline constexpr const char* templatesCollection = "notification_templates";
inline constexpr const char* versionsCollection = "notification_template_versions";
inline constexpr const char* routesCollection = "notification_provider_routes";
inline constexpr const char* dispatchesCollection = "notification_dispatches";

// The tenant header is required; the organization header optional.
ScopeRule administrationScope();
// The caller narrowed to the organization whose setup the request works on:
// the organization header's, else the caller's one organization of the tenant
// that grants the administration right. Other organizations of a shared tenant
// keep their own setup. 403 without the right; 400 when several organizations
// grant it and the request names none.
Caller managingCaller(SandboxServer& server, const Caller& caller);

// "{{ name }}" placeholders replaced by the data's values; a placeholder
// without a value stays as written. Values are inserted as text, never read
// as template syntax again.
QString substitutePlaceholders(const QString& text, const Json& data);

}  // namespace nuvra::sandbox::notifications

namespace nuvra::sandbox {
using notifications::registerNotificationAdministrationEndpoints;
}  // namespace nuvra::sandbox
