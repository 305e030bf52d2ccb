/*
 * Decides whether a task administration request stays within the caller's tenant, organization and
 * facilities, and whether the caller may manage there. checkedAdminScope judges only the scope a
 * body names; the right is a separate question, put by requireManage. The facility text that the
 * first returns, empty for organization and tenant scopes, has the form the second expects.
 */
#include "sandbox/tasks/task_admin_scope.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/tasks/task_files.h"

namespace nuvra::sandbox::tasks {

namespace {
ApiError notTheCallers() { return ApiError::forbidden(QStringLiteral("Not the caller's tenant, organization or facility.")); }
}  // namespace

bool ownFacility(SandboxServer& server, const Caller& caller, const QString& facility) {
    // Limits the search to the caller's organization; membership is asked only when the facility
    // was found.
    const ResourceScope scope{std::nullopt, caller.organization, std::nullopt, std::nullopt};
    return server.resources().find(QLatin1String(facilitiesCollection), facility, scope).has_value() &&
           memberAt(server, caller.user.id, caller.organization, facility);
}

void requireManage(SandboxServer& server, const Caller& caller, const QString& facility) {
    // Changes a copy, so the right is checked at the given facility and the caller's own stays
    // untouched.
    Caller at = caller;
    at.facility = facility;
    security::requireRight(server, at, QStringLiteral("organization.manage"));
}

QString checkedAdminScope(SandboxServer& server, const Caller& caller, const Json& body) {
    if (readString(body, "tenant_id") != caller.tenant) throw notTheCallers();
    // Lower case types pass too, while ids must match exactly.
    const QString type = readString(body, "scope_type").toUpper();
    const QString uuid = readString(body, "scope_uuid");
    if (type == QLatin1String("FACILITY")) {
        if (!ownFacility(server, caller, uuid)) throw notTheCallers();
        return uuid;
    }
    if (type == QLatin1String("ORGANIZATION")) {
        if (uuid != caller.organization) throw notTheCallers();
        return {};
    }
    if (type == QLatin1String("TENANT")) {
        if (uuid != caller.tenant) throw notTheCallers();
        return {};
    }
    throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                               QStringLiteral("scope_type must be FACILITY, ORGANIZATION or TENANT."));
}

}  // namespace nuvra::sandbox::tasks
