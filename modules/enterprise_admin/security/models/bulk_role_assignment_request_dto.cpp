/*
 * Turns a bulk role assignment into the JSON body of a request, writing the same six keys whether
 * or not the optional ones are set.
 */
#include "modules/enterprise_admin/security/models/bulk_role_assignment_request_dto.h"

#include "modules/enterprise_admin/security/models/record_reading.h"

namespace nuvra {

using records::optionalJson;

Json BulkRoleAssignmentRequestDTO::toJson() const {
    // Starting from an array makes an empty userIds go out as [] instead of null.
    Json users = Json::array();
    for (const QString& id : userIds) users.push_back(toStdString(id));
    return Json{{"user_ids", users},
                {"role_id", toStdString(roleId)},
                {"scope_type", toStdString(scopeType)},
                {"scope_id", optionalJson(scopeId)},
                {"valid_from", optionalJson(validFrom)},
                {"valid_until", optionalJson(validUntil)}};
}

}  // namespace nuvra
