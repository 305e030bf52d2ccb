#pragma once

#include "modules/enterprise_admin/security/models/security_policy_dto.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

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

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
