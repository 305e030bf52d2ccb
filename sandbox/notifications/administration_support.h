#pragma once

#include "platform/common/json.h"
#include "sandbox/api_error.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

#include <vector>

namespace nuvra::sandbox::notifications {

// A route of the administration family: tenant scope, then the right, then
// the handler with the caller narrowed to the managed organization.
void addAdministrationRoute(SandboxServer& server, const QString& method, const QString& path, HandlerFn handler);

// The managed organization's record with that id; 404 for any other's.
ResourceRow findManaged(SandboxServer& server, const char* collection, const QString& id, const Caller& caller);
// The managed organization's records, ordered by a stored field; optionally one parent's only.
std::vector<ResourceRow> listManaged(SandboxServer& server, const char* collection, const Caller& caller,
                                     const QString& orderField, const std::optional<QString>& parent = std::nullopt);

// 403 unless the caller administers notifications tenant-wide: the platform
// administrator, or whoever holds the right across the organization the
// tenant was set up with.
void requireTenantWideAdministrator(SandboxServer& server, const Caller& caller);

ApiError conflict(const QString& code, const QString& message);
// A non-empty text member, else 400 naming the field.
QString requiredText(const Json& body, const char* key);
// The member when it is an object, absent or null giving the fallback; 400 otherwise.
Json objectMember(const Json& body, const char* key, const Json& fallback);

}  // namespace nuvra::sandbox::notifications
