/*
 * Reads and saves the security policy shared by the whole platform, and lists audit entries. The
 * policy is one JSON text under a meta key, so a save changes it for callers of all organizations,
 * while the audit list is limited to the caller's own. Saving also writes an audit entry, which
 * the list can then return.
 */
#include "sandbox/security/security_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_handlers.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

namespace nuvra::sandbox::security {

namespace {

const QString policyKey = QStringLiteral("security.platform_policy");

// The one platform-wide policy.
Json storedPolicy(SandboxServer& server) {
    // Text that does not parse to an object gives the defaults below, so reading works before the
    // first save. The defaults are not written back.
    const auto parsed = parseJson(server.database().meta(policyKey).toUtf8());
    if (parsed && parsed->is_object()) return *parsed;
    return Json{
        {"enforce_2fa", true}, {"enforce_ip_whitelist", false}, {"auto_logout_inactive", true}, {"session_timeout_minutes", 30}};
}

HttpReply readPolicies(SandboxServer& server, const Caller& caller) {
    requireRight(server, caller, QStringLiteral("security.view"));
    return HttpReply::json(Json{{"data", storedPolicy(server)}});
}

// The route admits the platform administrator only.
HttpReply savePolicies(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const Json body = request.jsonObjectBody();
    // Starting from the stored policy makes this a partial update: a body with only enforce_2fa
    // leaves the other settings as they were. Names other than the four handled here are ignored.
    Json policy = storedPolicy(server);
    for (const char* flag : {"enforce_2fa", "enforce_ip_whitelist", "auto_logout_inactive"}) {
        const Json* value = findMember(body, flag);
        if (!value) continue;
        if (!value->is_boolean()) {
            throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"),
                                       QString::fromLatin1(flag) + QStringLiteral(" must be true or false."));
        }
        policy[flag] = *value;
    }
    if (const Json* timeout = findMember(body, "session_timeout_minutes")) {
        const auto minutes = readInt(body, "session_timeout_minutes");
        // The raw JSON type is checked besides the parsed number, so 30.5 and "30" are refused; 1
        // and 1440 are both accepted.
        if (!timeout->is_number_integer() || !minutes || *minutes < 1 || *minutes > 1440) {
            throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"),
                                       QStringLiteral("session_timeout_minutes must be a whole number from 1 to 1440."));
        }
        policy["session_timeout_minutes"] = *minutes;
    }
    // Nothing is stored until all fields have passed, so a bad timeout also discards the valid
    // flags sent with it.
    server.database().setMeta(policyKey, toQString(policy.dump()));
    recordAudit(server, caller, QStringLiteral("SECURITY_POLICIES_UPDATED"), Json{{"resource_key", "platform.policies"}});
    return HttpReply::json(Json{{"data", policy}});
}

HttpReply auditLogs(SandboxServer& server, const Caller& caller) {
    requireRight(server, caller, QStringLiteral("security.view"));
    ListQuery query;
    query.collection = QLatin1String(auditCollection);
    query.scope.organization = caller.organization;
    // There is no paging here: the answer holds at most 500 entries.
    query.limit = 500;
    Json results = Json::array();
    for (const ResourceRow& row : server.resources().list(query).rows) results.push_back(row.document);
    return HttpReply::json(Json{{"results", results}});
}

}  // namespace

void registerPolicyEndpoints(SandboxServer& server) {
    addSecurityRoute(server, QStringLiteral("GET"), QStringLiteral("/api/v1/identity/policies/"),
                     serverCall(server, readPolicies));
    addSecurityRoute(server, QStringLiteral("POST"), QStringLiteral("/api/v1/identity/policies/"),
                     serverCall(server, savePolicies));
    addSecurityRoute(server, QStringLiteral("GET"), QStringLiteral("/api/v1/identity/audit_logs/"),
                     serverCall(server, auditLogs));
}

}  // namespace nuvra::sandbox::security
