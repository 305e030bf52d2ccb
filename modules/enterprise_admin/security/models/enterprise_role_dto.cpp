#include "modules/enterprise_admin/security/models/enterprise_role_dto.h"

#include "modules/enterprise_admin/security/models/record_reading.h"

namespace nuvra {

using namespace records;

namespace {

// Absent fields leave the role offered: older answers do not carry them.
void readGrants(const Json& json, EnterpriseRoleDTO& role) {
    role.grantable = isNotFalse(json, "grantable");
    role.grantRefusal = text(json, "grant_refusal");
    role.invitable = isNotFalse(json, "invitable");
    role.invitationRefusal = text(json, "invitation_refusal");
}

}  // namespace

EnterpriseRoleDTO EnterpriseRoleDTO::fromJson(const Json& json) {
    EnterpriseRoleDTO role;
    role.id = firstText(json, {"uuid", "id"});
    role.code = firstText(json, {"role_code", "code"}, QStringLiteral("ROLE-CUSTOM"));
    role.name = text(json, "name", QStringLiteral("دور تخصصي"));
    role.description = text(json, "description");
    if (const auto count = strictOptionalInt(json, "permissions_count")) {
        role.permissionsCount = *count;
    } else if (const Json* permissions = strictList(json, "permissions")) {
        role.permissionsCount = qint64(permissions->size());
    }
    role.usersCount = strictInt(json, "users_count");
    role.isSystemRole = isTrue(json, "is_system_role") || isTrue(json, "is_system");
    role.isActive = isNotFalse(json, "is_active");
    role.createdAt = optionalText(json, "created_at");
    readGrants(json, role);
    return role;
}

EnterpriseRoleDTO SecurityRoleCatalogDtoMapper::fromJson(const Json& json) const {
    EnterpriseRoleDTO role;
    role.id = firstText(json, {"id", "uuid"});
    role.code = firstText(json, {"code", "role_code"});
    role.name = text(json, "name");
    role.description = text(json, "description");
    role.permissionsCount = strictInt(json, "permissions_count");
    role.usersCount = strictInt(json, "users_count");
    role.isSystemRole = isTrue(json, "is_system_role");
    role.isActive = isNotFalse(json, "is_active");
    role.createdAt = optionalText(json, "created_at");
    readGrants(json, role);
    return role;
}

}  // namespace nuvra
