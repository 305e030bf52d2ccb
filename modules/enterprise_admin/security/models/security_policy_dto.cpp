#include "modules/enterprise_admin/security/models/security_policy_dto.h"

#include "modules/enterprise_admin/security/models/record_reading.h"

namespace nuvra {

using namespace records;

SecurityPolicyDTO SecurityPolicyDTO::fromJson(const Json& json) {
    SecurityPolicyDTO policy;
    policy.enforce2fa = isTrue(json, "enforce_2fa");
    policy.enforceIpWhitelist = isTrue(json, "enforce_ip_whitelist");
    policy.autoLogoutInactive = isNotFalse(json, "auto_logout_inactive");
    policy.sessionTimeoutMinutes = strictInt(json, "session_timeout_minutes", policy.sessionTimeoutMinutes);
    return policy;
}

Json SecurityPolicyDTO::toJson() const {
    return Json{{"enforce_2fa", enforce2fa},
                {"enforce_ip_whitelist", enforceIpWhitelist},
                {"auto_logout_inactive", autoLogoutInactive},
                {"session_timeout_minutes", sessionTimeoutMinutes}};
}

}  // namespace nuvra
