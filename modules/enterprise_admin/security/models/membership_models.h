#pragma once

#include "modules/enterprise_admin/security/models/registry_audit_event.h"
#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra {

// The membership counters above the registry; all zero is the fallback.
struct MembershipSummaryDTO {
    qint64 total = 0;
    qint64 active = 0;
    qint64 suspended = 0;
    qint64 inactive = 0;

    // A counter that is present but not an integer throws.
    static MembershipSummaryDTO fromJson(const Json& json);
    bool operator==(const MembershipSummaryDTO&) const = default;
};

// One role attached to a membership.
struct MembershipRoleItemDTO {
    QString code;
    QString name;
    std::optional<QString> nameAr;
    std::optional<QString> nameEn;
    QString category = QStringLiteral("SECURITY");

    // A bare text, an object, or anything else (an empty role).
    static MembershipRoleItemDTO fromJson(const Json& json);
    QString localizedName(bool inArabic) const;
    // The fixed texts of the well-known role codes; other codes unchanged.
    static QString translateRoleCode(const QString& code, bool inArabic);
};

// One facility membership. Built by the memberships operations.
struct FacilityMembershipDTO {
    QString id;
    QString personId;
    // The account the role assignments belong to; empty when not sent.
    QString userId;
    QString personName = QStringLiteral("—");
    QString personEmail;
    QString facilityId;
    QString facilityName = QStringLiteral("—");
    QString roleCode = QStringLiteral("STAFF");
    std::vector<MembershipRoleItemDTO> roles;
    QString status = QStringLiteral("ACTIVE");
    bool isActive = false;
    std::optional<QString> createdAt;
    std::optional<QString> invitationId;

    bool isCurrentlyActive() const;
    // The statuses this membership may move to, in order.
    QStringList allowedActions() const;
    QStringList getDisplayRoleNames(bool inArabic) const;
    // The account id for role assignments: `userId`, else the person id.
    QString roleAccountId() const { return userId.isEmpty() ? personId : userId; }
};

// One event of a membership's audit trail.
using MembershipAuditEventDTO = RegistryAuditEventDTO;

}  // namespace nuvra
