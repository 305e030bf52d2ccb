#pragma once

#include "modules/enterprise_admin/security/models/membership_models.h"
#include "modules/enterprise_admin/security/models/security_audit_log_dto.h"
#include "platform/network/pagination.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra {

// Facility memberships and the security audit log. The membership calls
// read the body themselves and count only status 200 as an answer; a
// status outside 200-299 or a transport failure reaches the caller as
// HttpException.
class SecurityMembershipsOperations {
public:
    static const QString kChangeStatusFailed;

    explicit SecurityMembershipsOperations(PlatformApiClient client) : client_(std::move(client)) {}

    QCoro::Task<std::vector<SecurityAuditLogDTO>> fetchAuditLogs() const;

    // All zero when the answer has no "data" object.
    QCoro::Task<MembershipSummaryDTO> fetchMembershipSummary(std::optional<QString> facilityId = std::nullopt) const;
    // The empty page when the answer is no object.
    QCoro::Task<PaginationResponse<FacilityMembershipDTO>> fetchMembershipsPaginated(std::optional<QString> facilityId,
                                                                                     qint64 page, qint64 pageSize,
                                                                                     std::optional<QString> roleCode,
                                                                                     QString search,
                                                                                     std::optional<QString> status) const;
    // None when the answer holds no "results".
    QCoro::Task<std::vector<MembershipAuditEventDTO>> fetchMembershipAudit(QString membershipId) const;
    // Fails with kChangeStatusFailed when the answer has no "data" object.
    QCoro::Task<FacilityMembershipDTO> changeMembershipStatus(QString membershipId, QString status) const;

    // One list or change-status item; "roles" or "assigned_roles" that is
    // not a list throws.
    static FacilityMembershipDTO mapMembershipItem(const Json& item);

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
