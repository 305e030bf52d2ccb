#pragma once

#include "modules/enterprise_admin/security/models/invitation_models.h"
#include "modules/enterprise_admin/security/models/security_policy_dto.h"
#include "platform/network/pagination.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra {

// Facility invitations and the platform's security policies.
class SecurityInvitationsOperations {
public:
    // The refusal an organization administrator gets when saving policies.
    static const QString kPolicyWriteRefused;

    explicit SecurityInvitationsOperations(PlatformApiClient client) : client_(std::move(client)) {}

    // Transport failures propagate (a page must not show defaults as the
    // stored policy); an unusable answer gives the service's default policy.
    QCoro::Task<SecurityPolicyDTO> fetchSecurityPolicies() const;
    QCoro::Task<SecurityPolicyDTO> saveSecurityPolicies(SecurityPolicyDTO policy) const;

    // The invitation calls read the body themselves: a status outside
    // 200-299 or a transport failure reaches the caller as HttpException;
    // an unreadable answer fails with GenericError.
    QCoro::Task<InvitationSummaryDTO> fetchInvitationSummary(std::optional<QString> facilityId = std::nullopt) const;
    QCoro::Task<PaginationResponse<FacilityInvitationDTO>> fetchInvitationsPaginated(
        qint64 page, qint64 pageSize, std::optional<QString> facilityId = std::nullopt,
        std::optional<QString> roleCode = std::nullopt, std::optional<QString> status = std::nullopt, QString search = {},
        std::optional<qint64> expiresWithinHours = std::nullopt) const;
    // Never fails: an empty list on any failure.
    QCoro::Task<std::vector<InvitationAuditEventDTO>> fetchInvitationAudit(QString invitationId) const;
    // `expiresInDays` goes out as "expires_in_days" when given.
    QCoro::Task<FacilityInvitationDTO> createInvitation(QString email, QString facilityId, QString membershipTier,
                                                        QString organizationId, std::optional<QString> securityRoleId,
                                                        std::optional<int> expiresInDays = std::nullopt) const;
    // Never fails: the answer object, else {"success": false, "registered": false[, "error"]}.
    QCoro::Task<Json> checkUserEmail(QString email) const;
    QCoro::Task<FacilityInvitationDTO> resendInvitation(QString invitationId) const;
    QCoro::Task<FacilityInvitationDTO> extendInvitation(QString invitationId, int days) const;
    QCoro::Task<FacilityInvitationDTO> revokeInvitation(QString invitationId) const;
    QCoro::Task<FacilityInvitationDTO> archiveInvitation(QString invitationId) const;

private:
    QCoro::Task<FacilityInvitationDTO> invitationAction(QString invitationId, QString action,
                                                        std::optional<Json> body = std::nullopt) const;

    PlatformApiClient client_;
};

}  // namespace nuvra
