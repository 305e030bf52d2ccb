/*
 * Builds role records from two kinds of JSON answer. Each reader settles the id, code, name,
 * permission count and system flag by its own rules, then hands the record to readShared for the
 * fields both treat alike. A field added to just one reader keeps its default in records from the
 * other.
 */
#include "modules/enterprise_admin/security/models/enterprise_role_dto.h"

#include "modules/enterprise_admin/security/models/interface_language_text.h"
#include "modules/enterprise_admin/security/models/record_reading.h"
#include "platform/common/json_record_fields.h"

namespace nuvra {

using namespace records;

namespace {

// What both readings take alike. Absent grant fields leave the role
// offered: older answers do not carry them.
void readShared(const Json& json, EnterpriseRoleDTO& role) {
    using R = EnterpriseRoleDTO;
    static constexpr auto fields = jsonFields(
        jsonField("description", &R::description, text), jsonField("users_count", &R::usersCount, strictIntField),
        jsonField("is_active", &R::isActive, isNotFalseField), jsonField("created_at", &R::createdAt, optionalTextField),
        jsonField("grantable", &R::grantable, isNotFalseField), jsonField("grant_refusal", &R::grantRefusal, text),
        jsonField("invitable", &R::invitable, isNotFalseField), jsonField("invitation_refusal", &R::invitationRefusal, text));
    readJsonFields(json, role, fields);
}

}  // namespace

EnterpriseRoleDTO EnterpriseRoleDTO::fromJson(const Json& json) {
    EnterpriseRoleDTO role;
    role.id = firstText(json, {"uuid", "id"});
    role.code = firstText(json, {"role_code", "code"}, QStringLiteral("ROLE-CUSTOM"));
    role.name = textInInterfaceLanguage(json, "name", QStringLiteral("دور تخصصي"));
    // Tests whether a count is present, not whether it is nonzero, so an explicit 0 wins over a
    // filled "permissions" list. With neither member the count stays 0.
    if (const auto count = strictOptionalInt(json, "permissions_count")) {
        role.permissionsCount = *count;
    } else if (const Json* permissions = strictList(json, "permissions")) {
        role.permissionsCount = qint64(permissions->size());
    }
    // Either key is enough here; the catalog reader below looks at is_system_role alone.
    role.isSystemRole = isTrue(json, "is_system_role") || isTrue(json, "is_system");
    readShared(json, role);
    return role;
}

EnterpriseRoleDTO SecurityRoleCatalogDtoMapper::fromJson(const Json& json) const {
    EnterpriseRoleDTO role;
    // The key order decides when both are present: for {"id":"1","uuid":"u"} this gives "1", while
    // EnterpriseRoleDTO::fromJson gives "u".
    role.id = firstText(json, {"id", "uuid"});
    role.code = firstText(json, {"code", "role_code"});
    role.name = textInInterfaceLanguage(json, "name");
    // A "permissions" list is not counted as a substitute in this reader.
    role.permissionsCount = strictInt(json, "permissions_count");
    role.isSystemRole = isTrue(json, "is_system_role");
    readShared(json, role);
    return role;
}

}  // namespace nuvra
