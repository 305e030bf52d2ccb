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
    void set(std::unique_ptr<T> value) {
        if (value_) throw std::logic_error("Field has already been initialized.");
        value_ = std::move(value);
    }
    T& operator*() const { return *value_; }
    T* operator->() const { return value_.get(); }

private:
    std::unique_ptr<T> value_;
};

// Hands each security call to the operation object that sends it; all four
// share one REST client.
class ApiSecurityRepository {
public:
    explicit ApiSecurityRepository(PlatformApiClient client = PlatformApiClient());

    SecurityRolesOperations& rolesOps() const { return *rolesOps_; }
    SecurityMembershipsOperations& membershipsOps() const { return *membershipsOps_; }
    SecurityApplicationsOperations& applicationsOps() const { return *applicationsOps_; }
    SecurityInvitationsOperations& invitationsOps() const { return *invitationsOps_; }

    // Used by the membership page when revoking from outside the service.
    QCoro::Task<> revokeUserRoleAssignment(QString assignmentId) const {
        return rolesOps_->revokeUserRoleAssignment(std::move(assignmentId));
    }

private:
    PlatformApiClient client_;
    WriteOnce<SecurityRolesOperations> rolesOps_;
    WriteOnce<SecurityMembershipsOperations> membershipsOps_;
    WriteOnce<SecurityApplicationsOperations> applicationsOps_;
    WriteOnce<SecurityInvitationsOperations> invitationsOps_;
};

}  // namespace nuvra
