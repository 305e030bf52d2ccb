#include "modules/enterprise_admin/security/models/user_role_assignment_dto.h"

#include "modules/enterprise_admin/security/models/record_reading.h"

namespace nuvra {

using namespace records;

UserRoleAssignmentDTO UserRoleAssignmentDTO::fromJson(const Json& json) {
    UserRoleAssignmentDTO assignment;
    const QString uuid = text(json, "uuid");
    assignment.id = uuid.isEmpty() ? text(json, "id") : uuid;
    assignment.userId = firstText(json, {"user_id", "user"});
    assignment.userName = text(json, "user_username");
    // A present but blank first name leads straight to the user name.
    const QString shown = firstText(json, {"user_full_name", "person_name", "display_name"}).trimmed();
    assignment.userDisplayName = shown.isEmpty() ? assignment.userName : shown;
    assignment.roleId = firstText(json, {"role_id", "role"});
    assignment.roleCode = text(json, "role_code");
    assignment.roleName = firstText(json, {"role_name", "role_code"});
    assignment.scopeType = optionalText(json, "scope_type");
    assignment.scopeId = optionalFirstText(json, {"scope_id", "scope_uuid"});
    assignment.scopeDisplayName = optionalFirstText(json, {"scope_display_name", "scope_name"});
    assignment.scopeCode = optionalText(json, "scope_code");
    assignment.validFrom = optionalText(json, "valid_from");
    assignment.validUntil = optionalText(json, "valid_until");
    assignment.isActive = isNotFalse(json, "is_active");
    assignment.isValid = isNotFalse(json, "is_valid");
    return assignment;
}

Json UserRoleAssignmentDTO::toJson() const {
    Json body = Json::object();
    body["user_id"] = toStdString(userId);
    body["role_id"] = toStdString(roleId);
    body["scope_type"] = optionalJson(scopeType);
    body["scope_id"] = optionalJson(scopeId);
    if (scopeDisplayName) body["scope_display_name"] = toStdString(*scopeDisplayName);
    if (scopeCode) body["scope_code"] = toStdString(*scopeCode);
    body["valid_from"] = optionalJson(validFrom);
    body["valid_until"] = optionalJson(validUntil);
    body["is_active"] = isActive;
    return body;
}

}  // namespace nuvra
