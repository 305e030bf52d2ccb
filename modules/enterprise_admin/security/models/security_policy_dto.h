#pragma once

#include "platform/common/json.h"

namespace nuvra {

// The platform's security policies.
struct SecurityPolicyDTO {
    bool enforce2fa = false;
    bool enforceIpWhitelist = false;
    bool autoLogoutInactive = true;
    qint64 sessionTimeoutMinutes = 30;

    static SecurityPolicyDTO fromJson(const Json& json);
    Json toJson() const;
    // What the service answers without a usable answer: two-factor on.
    static SecurityPolicyDTO serviceDefault() { return SecurityPolicyDTO{true, false, true, 30}; }
    bool operator==(const SecurityPolicyDTO&) const = default;
};

}  // namespace nuvra
