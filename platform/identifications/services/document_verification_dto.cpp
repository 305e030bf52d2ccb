/*
 * Converts a verification answer from and to JSON. Both directions use the same keys, and defaults
 * fill in the version and the navigation key.
 */
#include "platform/identifications/services/document_verification_dto.h"

#include "platform/identifications/services/wire_reading.h"

namespace nuvra::identifications {

DocumentVerificationDTO DocumentVerificationDTO::fromJson(const Json& json) {
    DocumentVerificationDTO out;
    out.status = readText(json, "status");
    out.documentNumber = readText(json, "document_number");
    out.issuerDisplayName = readText(json, "issuer_display_name");
    out.issuedAt = readText(json, "issued_at");
    // An absent version counts as 1, but one of the wrong type throws, so the text "2" makes the
    // whole record unreadable.
    out.version = strictInteger(json, "version").value_or(1);
    out.fingerprint = readText(json, "fingerprint");
    out.navigationKey = readText(json, "navigation_key", kDocumentVerificationNavigationKey);
    out.supersededByToken = optionalText(json, "superseded_by_token");
    return out;
}

Json DocumentVerificationDTO::toJson() const {
    // A missing successor token is written as null, so the key is present in every object written.
    return Json{{"status", toStdString(status)},
                {"document_number", toStdString(documentNumber)},
                {"issuer_display_name", toStdString(issuerDisplayName)},
                {"issued_at", toStdString(issuedAt)},
                {"version", version},
                {"fingerprint", toStdString(fingerprint)},
                {"navigation_key", toStdString(navigationKey)},
                {"superseded_by_token", supersededByToken ? Json(toStdString(*supersededByToken)) : Json(nullptr)}};
}

}  // namespace nuvra::identifications
