#pragma once

#include "modules/enterprise_admin/security/models/registry_audit_event.h"
#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra {

// One facility access invitation. `rawToken` is the token as issued; it
// is never shown, logged or written out.
struct FacilityInvitationDTO {
    QString id;
    QString organizationId;
    QString facilityId;
    QString facilityName = QStringLiteral("Facility");
    QString email;
    QString membershipTier = QStringLiteral("STAFF");
    std::optional<QString> securityRoleId;
    std::optional<QString> securityRoleName;
    std::optional<QString> securityRoleCode;
    QString roleNameAr;
    QString roleNameEn;
    QString status = QStringLiteral("PENDING");
    QString createdAt;
    QString expiresAt;
    std::optional<QString> acceptedAt;
    std::optional<QString> revokedAt;
    std::optional<QString> createdByName;
    std::optional<QString> rawToken;
    std::optional<Json> invitedUser;  // an object when present

    static FacilityInvitationDTO fromJson(const Json& json);
    bool isPending() const { return status == QLatin1String("PENDING"); }
    bool isArchived() const { return status == QLatin1String("ARCHIVED"); }
};

// The invitation counts of the organization or of one facility.
struct InvitationSummaryDTO {
    qint64 total = 0;
    qint64 pending = 0;
    qint64 accepted = 0;
    qint64 declined = 0;
    qint64 revoked = 0;
    qint64 expired = 0;
    qint64 archived = 0;
    qint64 expiringSoon = 0;

    // A count that is present but not an integer throws.
    static InvitationSummaryDTO fromJson(const Json& json);
    bool operator==(const InvitationSummaryDTO&) const = default;
};

// One audit event of an invitation.
using InvitationAuditEventDTO = RegistryAuditEventDTO;

// The date part of an ISO-8601 text (before the first "T").
QString invitationDate(const QString& isoText);

}  // namespace nuvra
