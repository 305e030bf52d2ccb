/*
 * Builds a lookup item from an organization record of the API and writes an item out as JSON.
 */
#include "modules/organization/lookup/organization_lookup_item.h"

namespace nuvra {

OrganizationLookupItem OrganizationLookupItem::fromResult(const OrganizationResultDTO& result) {
    // Filled by position, so the order must follow the struct's members; swapping two texts would
    // still compile.
    return {result.id,     result.organizationCode, result.name, result.legalName, result.organizationType,
            result.status, result.isActive};
}

Json OrganizationLookupItem::toJson() const {
    Json json{{"uuid", toStdString(uuid)}, {"organization_code", toStdString(organizationCode)}, {"name", toStdString(name)}};
    // Left out when absent, not written as null.
    if (legalName) json["legal_name"] = toStdString(*legalName);
    json["organization_type"] = toStdString(organizationType);
    json["status"] = toStdString(status);
    json["is_active"] = isActive;
    return json;
}

}  // namespace nuvra
