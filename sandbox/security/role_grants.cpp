/*
 * Decides whether a caller may give a role in a certain way, and turns a refusal into an audit row
 * and a 403. The role picks the rule: a system role depends on who the caller is, how the role is
 * given and at which scope, while any other role depends on the rights the caller holds where the
 * grant would act. An empty reason means the grant may go ahead, and requireGrantable relies on
 * that.
 */
#include "sandbox/security/role_grants.h"

#include "sandbox/api_error.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

namespace nuvra::sandbox::security {

bool isSystemRole(const Json& role) {
    // The code counts as well as the flag, so a PLATFORM_ADMIN row whose flag is missing or false
    // is still a system role.
    return readBool(role, "is_system_role", false) || readString(role, "code") == platformAdminRoleCode;
}

namespace {

// What the caller holds where the grant would act, and the right that lets
// him give roles there.
QString delegationRefusal(SandboxServer& server, const Caller& caller, const Json& role, const GrantRequest& grant) {
    const QString facility = grant.facilityId.value_or(caller.facility);
    const Access held = accessAt(server, caller.user.id, caller.organization, facility);
    if (held.bypass) return {};
    const QString managing =
        grant.byInvitation ? QStringLiteral("organization.manage") : QStringLiteral("security.assignments.manage");
    if (!held.holds(managing)) return QStringLiteral("SCOPE_NOT_MANAGED");
    // One right the caller lacks refuses the whole role. A role without permissions passes once
    // the managing right is held.
    for (const QString& right : readStringList(role, "permissions")) {
        if (!held.holds(right)) return QStringLiteral("RIGHTS_NOT_HELD");
    }
    return {};
}

}  // namespace

QString grantRefusal(SandboxServer& server, const Caller& caller, const Json& role, const GrantRequest& grant) {
    if (!isSystemRole(role)) return delegationRefusal(server, caller, role, grant);
    // Comes before the check of the caller, so a platform administrator gets this reason for an
    // invitation too.
    if (grant.byInvitation) return QStringLiteral("SYSTEM_ROLE_NOT_BY_INVITATION");
    if (!isPlatformAdministrator(server, caller)) return QStringLiteral("SYSTEM_ROLE_PLATFORM_ADMINISTRATOR_ONLY");
    // An empty userId skips this check, so the question can be asked before a person is chosen.
    if (!grant.userId.isEmpty() && grant.userId == caller.user.id) return QStringLiteral("SYSTEM_ROLE_NOT_TO_ONESELF");
    if (readString(role, "code") == platformAdminRoleCode && !grant.scopeType.isEmpty() &&
        grant.scopeType.compare(QLatin1String("PLATFORM"), Qt::CaseInsensitive) != 0) {
        return QStringLiteral("PLATFORM_SCOPE_REQUIRED");
    }
    return {};
}

void requireGrantable(SandboxServer& server, const Caller& caller, const Json& role, const GrantRequest& grant) {
    const QString reason = grantRefusal(server, caller, role, grant);
    if (reason.isEmpty()) return;
    // The row must be written before the throw, which ends the function.
    recordAudit(server, caller, QStringLiteral("AUTHORIZATION_DENIED"),
                Json{{"resource_key", "security.assignments"},
                     {"role_code", readString(role, "code").toStdString()},
                     {"reason", reason.toStdString()},
                     {"decision", "DENIED"}});
    throw ApiError(403, QStringLiteral("ROLE_NOT_GRANTABLE"), QStringLiteral("You may not give this role this way."),
                   Json{{"reason", reason.toStdString()}});
}

}  // namespace nuvra::sandbox::security
