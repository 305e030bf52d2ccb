#include "modules/enterprise_admin/security/models/role_records.h"

#include "modules/enterprise_admin/security/models/record_reading.h"

namespace nuvra {

using namespace records;

RoleSummaryDTO RoleSummaryDTO::fromJson(const Json& json) {
    RoleSummaryDTO summary;
    summary.total = strictInt(json, "total");
    summary.system = strictInt(json, "system");
    summary.custom = strictInt(json, "custom");
    summary.active = strictInt(json, "active");
    summary.protectedCount = strictInt(json, "protected");
    return summary;
}

RoleAuditEventDTO RoleAuditEventDTO::fromJson(const Json& json) {
    RoleAuditEventDTO event;
    event.id = text(json, "id");
    event.eventType = text(json, "event_type", event.eventType);
    event.createdAt = text(json, "created_at");
    if (const Json* payload = present(json, "payload"); payload && payload->is_object()) event.payload = *payload;
    return event;
}

PermissionItemDTO PermissionItemDTO::fromJson(const Json& json) {
    return PermissionItemDTO{firstText(json, {"permission_code", "key"}), isTrue(json, "is_granted")};
}

PermissionModuleDTO PermissionModuleDTO::fromJson(const Json& json) {
    PermissionModuleDTO module;
    if (const Json* list = strictList(json, "permissions")) {
        for (const Json& item : *list) module.permissions.push_back(PermissionItemDTO::fromJson(item));
    }
    return module;
}

}  // namespace nuvra
