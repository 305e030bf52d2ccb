/*
 * Converts a role assignment between JSON and the record. Reading sets the identity and name
 * fields by hand, since they fall back on one another, and leaves the scope, dates and flags to a
 * field table that fills the same record. Writing produces the smaller body of a request: the
 * assignment's own id, the user and role names and isValid are not sent.
 */
#include "modules/enterprise_admin/security/models/user_role_assignment_dto.h"

#include "modules/enterprise_admin/security/models/interface_language_text.h"
#include "modules/enterprise_admin/security/models/record_reading.h"

namespace nuvra {

using namespace records;

namespace {

// Where the role holds, when, and whether it is in force.
using Assignment = UserRoleAssignmentDTO;
// The key in angle brackets is a second spelling of the same field. Both flags stay true unless
// the answer holds a JSON false.
constexpr auto kScopeFields = jsonFields(
    jsonField("scope_type", &Assignment::scopeType, optionalTextField),
    jsonField("scope_id", &Assignment::scopeId, optionalFirstTextField<"scope_uuid">),
    jsonField("scope_display_name", &Assignment::scopeDisplayName, optionalFirstTextField<"scope_name">),
    jsonField("scope_code", &Assignment::scopeCode, optionalTextField),
    jsonField("valid_from", &Assignment::validFrom, optionalTextField),
    jsonField("valid_until", &Assignment::validUntil, optionalTextField),
    jsonField("is_active", &Assignment::isActive, isNotFalseField), jsonField("is_valid", &Assignment::isValid, isNotFalseField));

}  // namespace

UserRoleAssignmentDTO UserRoleAssignmentDTO::fromJson(const Json& json) {
    UserRoleAssignmentDTO assignment;
    const QString uuid = text(json, "uuid");
    // The emptiness test lets a blank uuid fall through to id, which firstText would not do, as it
    // stops at a key that is present.
    assignment.id = uuid.isEmpty() ? text(json, "id") : uuid;
    assignment.userId = firstText(json, {"user_id", "user"});
    assignment.userName = text(json, "user_username");
    // A present but blank first name leads straight to the user name.
    const QString shown = firstText(json, {"user_full_name", "person_name", "display_name"}).trimmed();
    assignment.userDisplayName = shown.isEmpty() ? assignment.userName : shown;
    assignment.roleId = firstText(json, {"role_id", "role"});
    assignment.roleCode = text(json, "role_code");
    // The role code stands in when the answer has no role name to show.
    assignment.roleName = textInInterfaceLanguage(json, "role_name", text(json, "role_code"));
    readJsonFields(json, assignment, kScopeFields);
    return assignment;
}

Json UserRoleAssignmentDTO::toJson() const {
    Json body = Json::object();
    body["user_id"] = toStdString(userId);
    body["role_id"] = toStdString(roleId);
    body["scope_type"] = optionalJson(scopeType);
    body["scope_id"] = optionalJson(scopeId);
    // These two keys are left out when unset, whereas the other optional values are sent as null.
    if (scopeDisplayName) body["scope_display_name"] = toStdString(*scopeDisplayName);
    if (scopeCode) body["scope_code"] = toStdString(*scopeCode);
    body["valid_from"] = optionalJson(validFrom);
    body["valid_until"] = optionalJson(validUntil);
    body["is_active"] = isActive;
    return body;
}

}  // namespace nuvra
