#pragma once

namespace nuvra {

// The answer for a screen or an action on a screen.
enum class AccessDecision {
    allow,
    denySecurity,   // a permission is missing, or the policy names a security or permission reason
    denyUiPolicy,   // refused by the UI access policy
    denyScope,      // refused because of the organizational scope
    unknownScreen,  // no policy entry for the screen, or an empty screen code
    unavailable,    // no context to decide from
};

const char* accessDecisionName(AccessDecision decision);

}  // namespace nuvra
