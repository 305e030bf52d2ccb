#pragma once

#include "platform/common/json.h"
#include "platform/identifications/services/document_verification_dto.h"

#include <QString>

#include <optional>

namespace nuvra::identifications {

// What a resolved token identifies: a record (an entity) or the
// verification of an official document.
struct UniversalResolveResultDTO {
    QString resolvedKind = QStringLiteral("ENTITY");
    QString token;
    QString navigationKey;
    std::optional<QString> entityTypeCode;
    std::optional<QString> entityUuid;
    std::optional<QString> displayCode;
    std::optional<QString> authorizationCapability;
    std::optional<QString> status;
    Json displayProjection = Json::object();
    std::optional<DocumentVerificationDTO> documentVerification;

    bool isDocumentVerification() const { return resolvedKind == QLatin1String("DOCUMENT_VERIFICATION"); }

    // Throws UnreadableRecord for a verification whose version is not a number.
    static UniversalResolveResultDTO fromJson(const Json& json);
};

}  // namespace nuvra::identifications
