#pragma once

#include "platform/common/json.h"
#include "sandbox/api_error.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"

#include <QString>

#include <vector>

namespace nuvra::sandbox {
class SandboxServer;
}

namespace nuvra::sandbox::notifications {

// A route of the administration family: tenant scope, then the right, then the handler.
void addAdministrationRoute(SandboxServer& server, const QString& method, const QString& path, HandlerFn handler);

// The record of the tenant with that id; 404 for any other tenant's.
ResourceRow findInTenant(SandboxServer& server, const char* collection, const QString& id, const QString& tenant);
// The tenant's records, ordered by a stored field; optionally one parent's only.
std::vector<ResourceRow> listInTenant(SandboxServer& server, const char* collection, const QString& tenant,
                                      const QString& orderField, const std::optional<QString>& parent = std::nullopt);

ApiError conflict(const QString& code, const QString& message);
// A non-empty text member, else 400 naming the field.
QString requiredText(const Json& body, const char* key);
// The member when it is an object, absent or null giving the fallback; 400 otherwise.
Json objectMember(const Json& body, const char* key, const Json& fallback);

}  // namespace nuvra::sandbox::notifications
