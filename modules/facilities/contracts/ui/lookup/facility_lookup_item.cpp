/*
 * Copies a facility search result into the lighter item that pick fields hold, and writes that
 * item as JSON.
 */
#include "modules/facilities/contracts/ui/lookup/facility_lookup_item.h"

namespace nuvra {

FacilityLookupItem FacilityLookupItem::from(const FacilityResultDTO& facility) {
    // Filled by position, so the order must match the struct's members.
    return FacilityLookupItem{
        facility.id,       facility.facilityCode, facility.name, facility.organizationName, facility.organizationId,
        facility.category, facility.isActive};
}

Json FacilityLookupItem::toJson() const {
    Json out = {{"uuid", toStdString(uuid)}, {"facility_code", toStdString(facilityCode)}, {"name", toStdString(name)}};
    // An unset organization leaves its key out instead of writing null.
    if (organizationName) out["organization_name"] = toStdString(*organizationName);
    if (organizationId) out["organization_id"] = toStdString(*organizationId);
    out["category"] = toStdString(category);
    out["is_active"] = isActive;
    return out;
}

}  // namespace nuvra
