/*
 * Turns the JSON answer for a resolved token into a UniversalResolveResultDTO. The resolved kind
 * is read first, because it decides which of the other keys are read at all.
 */
#include "platform/identifications/services/universal_resolve_result_dto.h"

#include "platform/identifications/services/wire_reading.h"

namespace nuvra::identifications {

UniversalResolveResultDTO UniversalResolveResultDTO::fromJson(const Json& json) {
    UniversalResolveResultDTO out;
    out.resolvedKind = readText(json, "resolved_kind", QStringLiteral("ENTITY"));
    out.token = readText(json, "token");
    // A verification leaves the entity fields empty and displayProjection an empty object.
    // DocumentVerificationDTO takes its keys from this same flat object, not from a nested one.
    if (out.isDocumentVerification()) {
        out.navigationKey = readText(json, "navigation_key", kDocumentVerificationNavigationKey);
        out.status = optionalText(json, "status");
        out.documentVerification = DocumentVerificationDTO::fromJson(json);
        return out;
    }
    out.navigationKey = readText(json, "navigation_key");
    out.entityTypeCode = optionalText(json, "entity_type_code");
    out.entityUuid = optionalText(json, "entity_uuid");
    out.displayCode = optionalText(json, "display_code");
    out.authorizationCapability = optionalText(json, "authorization_capability");
    out.status = optionalText(json, "status");
    out.displayProjection = readObject(json, "display_projection");
    return out;
}

}  // namespace nuvra::identifications
