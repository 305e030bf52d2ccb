/*
 * Converts the sections of a runtime context to and from JSON. The fromJson side accepts a second
 * spelling for several keys and fills gaps with defaults, while toJson writes one fixed set of
 * keys that the matching fromJson also reads. Where a strict reader is used, a wrong kind, such as
 * a time that is not an integer, throws ContextFormatError out of the whole read.
 */
#include "platform/identity/context_sections.h"

#include "platform/identity/context_json.h"

namespace nuvra {

using namespace contextjson;

IdentityContextDTO IdentityContextDTO::fromJson(const Json& json) {
    IdentityContextDTO identity;
    identity.userId = text(json, "user_id");
    identity.personId = text(json, "person_id");
    identity.username = text(json, "username");
    // The username must already be read, since it stands in for a missing display name.
    identity.displayName = text(json, "display_name", identity.username);
    identity.email = text(json, "email");
    // avatar_url wins when present, even if it is empty. avatarPresentation is then not looked at,
    // so a wrong kind there throws only when avatar_url is missing or null.
    if (findMember(json, "avatar_url") != nullptr) {
        identity.avatarUrl = text(json, "avatar_url");
    } else if (const Json* presentation = strictObject(json, "avatarPresentation")) {
        identity.avatarUrl = text(*presentation, "url");
    }
    identity.isSuperuser = isTrue(json, "is_superuser") || isTrue(json, "is_platform_superuser");
    return identity;
}

Json IdentityContextDTO::toJson() const {
    return Json{{"user_id", toStdString(userId)},    {"person_id", toStdString(personId)},
                {"username", toStdString(username)}, {"display_name", toStdString(displayName)},
                {"email", toStdString(email)},       {"avatar_url", toStdString(avatarUrl)},
                {"is_superuser", isSuperuser}};
}

SessionContextDTO SessionContextDTO::fromJson(const Json& json, qint64 nowSeconds) {
    SessionContextDTO session;
    session.sessionId = text(json, "session_id");
    session.status = text(json, "status", QStringLiteral("ACTIVE"));
    session.scope = text(json, "scope", QStringLiteral("FACILITY"));
    session.issuedAt = strictInt(json, "issued_at").value_or(nowSeconds);
    // Each time falls back on its own, counted from nowSeconds and not from issued_at: with
    // nowSeconds 1000 and only an issued_at of 400 given, expiresAt becomes 1900 and
    // refreshExpiresAt 605800.
    session.expiresAt = strictInt(json, "expires_at").value_or(nowSeconds + kDefaultLifetimeSeconds);
    session.refreshExpiresAt = strictInt(json, "refresh_expires_at").value_or(nowSeconds + kDefaultRefreshLifetimeSeconds);
    return session;
}

Json SessionContextDTO::toJson() const {
    return Json{{"session_id", toStdString(sessionId)},
                {"status", toStdString(status)},
                {"scope", toStdString(scope)},
                {"issued_at", issuedAt},
                {"expires_at", expiresAt},
                {"refresh_expires_at", refreshExpiresAt}};
}

ExecutionLocationDTO ExecutionLocationDTO::fromJson(const Json& json) {
    ExecutionLocationDTO location;
    // The short key is tried before its active_ form, and toJson writes only the short one.
    // tenant_id has no second spelling.
    location.organizationId = firstText(json, "organization_id", "active_organization_id");
    location.tenantId = text(json, "tenant_id");
    location.facilityId = firstText(json, "facility_id", "active_facility_id");
    location.departmentId = firstText(json, "department_id", "active_department_id");
    location.workspaceId = firstText(json, "workspace_id", "active_workspace_id");
    return location;
}

Json ExecutionLocationDTO::toJson() const {
    return Json{{"organization_id", toStdString(organizationId)},
                {"tenant_id", toStdString(tenantId)},
                {"facility_id", toStdString(facilityId)},
                {"department_id", toStdString(departmentId)},
                {"workspace_id", toStdString(workspaceId)}};
}

AuthorizationContextDTO AuthorizationContextDTO::fromJson(const Json& json) {
    AuthorizationContextDTO authorization;
    authorization.activeRoleId = text(json, "active_role_id");
    authorization.employmentId = text(json, "employment_id");
    // A missing or null list leaves effectivePermissions empty instead of failing; elements that
    // are not strings are turned into text by textList.
    if (const Json* permissions = strictList(json, "effective_permissions")) {
        authorization.effectivePermissions = textList(*permissions);
    }
    if (const Json* uiAccess = strictObject(json, "ui_access")) {
        authorization.uiAccess = UIAccessPolicyDTO::fromJson(*uiAccess);
    }
    return authorization;
}

Json AuthorizationContextDTO::toJson() const {
    return Json{{"active_role_id", toStdString(activeRoleId)},
                {"employment_id", toStdString(employmentId)},
                {"effective_permissions", textListJson(effectivePermissions)},
                {"ui_access", uiAccess.toJson()}};
}

}  // namespace nuvra
