/*
 * Gives the security code one object through which it reaches the role, membership, application
 * and invitation requests. The constructor fills four write-once holders, and from then on each
 * method passes its arguments to one of them and returns that object's task. Callers can also take
 * an operation object directly through the getters.
 */
#pragma once

#include "modules/enterprise_admin/security/repositories/security_applications_operations.h"
#include "modules/enterprise_admin/security/repositories/security_invitations_operations.h"
#include "modules/enterprise_admin/security/repositories/security_memberships_operations.h"
#include "modules/enterprise_admin/security/repositories/security_roles_operations.h"
#include "platform/network/platform_api_client.h"

#include <memory>
#include <stdexcept>

namespace nuvra {

// A field that may be set once only.
template <typename T>
class WriteOnce {
public:
    // Takes ownership of the value. A second call throws std::logic_error and keeps the first
    // value, while the rejected one is destroyed with the parameter. Passing null leaves the field
    // unset, so a later call still succeeds.
    void set(std::unique_ptr<T> value) {
        if (value_) throw std::logic_error("Field has already been initialized.");
        value_ = std::move(value);
    }
    // Valid only after set(); before that it would dereference null. A const holder still gives a
    // non-const T, which lets the const methods of the repository call operations that are not
    // const.
    T& operator*() const { return *value_; }
    T* operator->() const { return value_.get(); }

private:
    // Null means not set yet. The unique_ptr also makes the holder movable but not copyable, and
    // with it the repository.
    std::unique_ptr<T> value_;
};

// Hands each security call to the operation object that sends it; all four
// share one REST client.
class ApiSecurityRepository {
public:
    // Without an argument a default client is built. All four holders are filled here, so the
    // methods below use them without a check.
    explicit ApiSecurityRepository(PlatformApiClient client = PlatformApiClient());

    // The reference points into this repository and must not be used after the repository is gone.
    SecurityRolesOperations& rolesOps() const { return *rolesOps_; }
    SecurityMembershipsOperations& membershipsOps() const { return *membershipsOps_; }
    SecurityApplicationsOperations& applicationsOps() const { return *applicationsOps_; }
    SecurityInvitationsOperations& invitationsOps() const { return *invitationsOps_; }

    // Used by the membership page when revoking from outside the service.
    QCoro::Task<> revokeUserRoleAssignment(QString assignmentId) const {
        // The task is handed back without being awaited here, so the caller must await it to get
        // the result or the exception. The other forwarding methods work the same way.
        return rolesOps_->revokeUserRoleAssignment(std::move(assignmentId));
    }

    // Invitations, one to one to the invitations operations.
    QCoro::Task<InvitationSummaryDTO> fetchInvitationSummary(std::optional<QString> facilityId) const {
        return invitationsOps_->fetchInvitationSummary(std::move(facilityId));
    }
    // The order of parameters differs from that of the operation called, which takes the page
    // numbers first and the expiry last.
    QCoro::Task<PaginationResponse<FacilityInvitationDTO>> fetchInvitationsPaginated(
        std::optional<qint64> expiresWithinHours, std::optional<QString> facilityId, qint64 page, qint64 pageSize,
        std::optional<QString> roleCode, QString search, std::optional<QString> status) const {
        // Called with (24, F, 1, 50, R, S, T), this forwards (1, 50, F, R, T, S, 24). The two
        // numbers share a type, and so do facility, role and status, so a swap would compile
        // without a warning.
        return invitationsOps_->fetchInvitationsPaginated(page, pageSize, std::move(facilityId), std::move(roleCode),
                                                          std::move(status), std::move(search), expiresWithinHours);
    }
    QCoro::Task<std::vector<InvitationAuditEventDTO>> fetchInvitationAudit(QString invitationId) const {
        return invitationsOps_->fetchInvitationAudit(std::move(invitationId));
    }
    // The first four arguments are all plain strings, so the compiler cannot notice if two are
    // exchanged. An absent role or expiry is passed on as absent, with no default filled in here.
    QCoro::Task<FacilityInvitationDTO> createInvitation(QString email, QString facilityId, QString membershipTier,
                                                        QString organizationId, std::optional<QString> securityRoleId,
                                                        std::optional<int> expiresInDays) const {
        return invitationsOps_->createInvitation(std::move(email), std::move(facilityId), std::move(membershipTier),
                                                 std::move(organizationId), std::move(securityRoleId), expiresInDays);
    }
    // Returns the answer as Json rather than as a typed object, so the caller has to pick out the
    // fields.
    QCoro::Task<Json> checkUserEmail(QString email) const { return invitationsOps_->checkUserEmail(std::move(email)); }
    QCoro::Task<FacilityInvitationDTO> resendInvitation(QString invitationId) const {
        return invitationsOps_->resendInvitation(std::move(invitationId));
    }
    QCoro::Task<FacilityInvitationDTO> extendInvitation(QString invitationId, int days) const {
        return invitationsOps_->extendInvitation(std::move(invitationId), days);
    }
    QCoro::Task<FacilityInvitationDTO> revokeInvitation(QString invitationId) const {
        return invitationsOps_->revokeInvitation(std::move(invitationId));
    }
    QCoro::Task<FacilityInvitationDTO> archiveInvitation(QString invitationId) const {
        return invitationsOps_->archiveInvitation(std::move(invitationId));
    }

    // Memberships, one to one to the memberships operations.
    QCoro::Task<MembershipSummaryDTO> fetchMembershipSummary(std::optional<QString> facilityId) const {
        return membershipsOps_->fetchMembershipSummary(std::move(facilityId));
    }
    // Here the order matches the operation's, with the search text before the status; the
    // invitations operation takes those two the other way round.
    QCoro::Task<PaginationResponse<FacilityMembershipDTO>> fetchMembershipsPaginated(std::optional<QString> facilityId,
                                                                                     qint64 page, qint64 pageSize,
                                                                                     std::optional<QString> roleCode,
                                                                                     QString search,
                                                                                     std::optional<QString> status) const {
        return membershipsOps_->fetchMembershipsPaginated(std::move(facilityId), page, pageSize, std::move(roleCode),
                                                          std::move(search), std::move(status));
    }
    QCoro::Task<std::vector<MembershipAuditEventDTO>> fetchMembershipAudit(QString membershipId) const {
        return membershipsOps_->fetchMembershipAudit(std::move(membershipId));
    }
    // The status text is forwarded unchanged.
    QCoro::Task<FacilityMembershipDTO> changeMembershipStatus(QString membershipId, QString status) const {
        return membershipsOps_->changeMembershipStatus(std::move(membershipId), std::move(status));
    }

private:
    // Declared before the operations, so it is constructed before them and destroyed after them.
    PlatformApiClient client_;
    WriteOnce<SecurityRolesOperations> rolesOps_;
    WriteOnce<SecurityMembershipsOperations> membershipsOps_;
    WriteOnce<SecurityApplicationsOperations> applicationsOps_;
    WriteOnce<SecurityInvitationsOperations> invitationsOps_;
};

}  // namespace nuvra
