#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::identifications {

inline constexpr QLatin1String kDocumentVerificationNavigationKey{"documents.verification.view"};

// The back end's verification of an official document.
struct DocumentVerificationDTO {
    // Verification is the back end's answer only: an answer without a status
    // is not taken as valid.
    QString status;
    QString documentNumber;
    QString issuerDisplayName;
    QString issuedAt;
    qint64 version = 1;
    QString fingerprint;
    QString navigationKey = kDocumentVerificationNavigationKey;
    std::optional<QString> supersededByToken;

    bool isValid() const { return status == QLatin1String("VALID"); }
    bool isRevoked() const { return status == QLatin1String("REVOKED"); }
    bool isSuperseded() const { return status == QLatin1String("SUPERSEDED"); }

    // Throws UnreadableRecord for a version that is not a number.
    static DocumentVerificationDTO fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const DocumentVerificationDTO&) const = default;
};

}  // namespace nuvra::identifications
