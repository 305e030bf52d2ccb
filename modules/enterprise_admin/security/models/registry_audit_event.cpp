/*
 * Reads one audit event leniently: texts are converted from whatever kind arrives, and missing
 * ones keep their defaults.
 */
#include "modules/enterprise_admin/security/models/registry_audit_event.h"

#include "modules/enterprise_admin/security/models/record_reading.h"

namespace nuvra {

using namespace records;

RegistryAuditEventDTO RegistryAuditEventDTO::fromJson(const Json& json) {
    RegistryAuditEventDTO event;
    event.id = text(json, "id");
    event.eventType = text(json, "event_type", event.eventType);
    event.createdAt = text(json, "created_at");
    // Other kinds are dropped, so `payload` is an object and can be searched by key.
    if (const Json* payload = present(json, "payload"); payload && payload->is_object()) event.payload = *payload;
    return event;
}

}  // namespace nuvra
