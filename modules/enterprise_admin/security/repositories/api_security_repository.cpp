/*
 * Creates the four operation objects from the stored client_; the `client` parameter has already
 * been moved from when the constructor body runs.
 */
#include "modules/enterprise_admin/security/repositories/api_security_repository.h"

namespace nuvra {

ApiSecurityRepository::ApiSecurityRepository(PlatformApiClient client) : client_(std::move(client)) {
    rolesOps_.set(std::make_unique<SecurityRolesOperations>(client_));
    membershipsOps_.set(std::make_unique<SecurityMembershipsOperations>(client_));
    applicationsOps_.set(std::make_unique<SecurityApplicationsOperations>(client_));
    invitationsOps_.set(std::make_unique<SecurityInvitationsOperations>(client_));
}

}  // namespace nuvra
