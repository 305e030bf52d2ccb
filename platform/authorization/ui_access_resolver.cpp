/*
 * Takes the permissions, screen policies and flags out of a runtime context, then answers screen
 * and action questions from them alone. An action is judged only after its screen has been
 * allowed, unless bypass is set. A changed context needs a new resolver.
 */
#include "platform/authorization/ui_access_resolver.h"

namespace nuvra {

const char* accessDecisionName(AccessDecision decision) {
    switch (decision) {
    case AccessDecision::allow: return "allow";
    case AccessDecision::denySecurity: return "denySecurity";
    case AccessDecision::denyUiPolicy: return "denyUiPolicy";
    case AccessDecision::denyScope: return "denyScope";
    case AccessDecision::unknownScreen: return "unknownScreen";
    case AccessDecision::unavailable: return "unavailable";
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets compilers
    // warn when a new enumerator is not handled.
    return "unavailable";
}

UiAccessResolver UiAccessResolver::fromRuntimeContext(const std::optional<RuntimeContext>& context) {
    UiAccessResolver resolver;
    if (!context) return resolver;
    const auto& authorization = context->authorization;
    for (const QString& code : authorization.effectivePermissions) resolver.permissions.insert(code);
    resolver.screens = authorization.uiAccess.screens;
    resolver.isAvailable = true;
    resolver.bypass = authorization.uiAccess.bypass;
    return resolver;
}

AccessDecision UiAccessResolver::canAccessScreen(const QString& screenCode) const {
    if (!isAvailable) return AccessDecision::unavailable;
    if (screenCode.isEmpty()) return AccessDecision::unknownScreen;
    // The order counts: an empty code is unknown even with bypass, while a screen without a policy
    // is allowed by it.
    if (bypass) return AccessDecision::allow;
    const ScreenAccessPolicyDTO* policy = screens.find(screenCode);
    if (policy == nullptr) return AccessDecision::unknownScreen;
    if (policy->decision == QLatin1String("ALLOW")) {
        const QString& needed = policy->visibilityPermission;
        // An ALLOW policy can still end in denySecurity: a named visibility permission must be
        // held, and an empty one asks for nothing.
        return !needed.isEmpty() && !permissions.contains(needed) ? AccessDecision::denySecurity : AccessDecision::allow;
    }
    const QString reason = policy->reason.toUpper();
    // Tested before SCOPE, so a reason holding both words, such as "scope_permission", gives
    // denySecurity. A reason with none of these words, or an empty one, ends as denyUiPolicy.
    if (reason.contains(QLatin1String("SECURITY")) || reason.contains(QLatin1String("PERMISSION"))) {
        return AccessDecision::denySecurity;
    }
    if (reason.contains(QLatin1String("SCOPE"))) return AccessDecision::denyScope;
    return AccessDecision::denyUiPolicy;
}

AccessDecision UiAccessResolver::canExecuteAction(const QString& screenCode, const QString& actionCode) const {
    if (!isAvailable) return AccessDecision::unavailable;
    if (bypass) return AccessDecision::allow;
    const AccessDecision screenDecision = canAccessScreen(screenCode);
    // The screen's own refusal is passed on unchanged, so the caller learns why the screen was
    // closed.
    if (screenDecision != AccessDecision::allow) return screenDecision;
    const ScreenAccessPolicyDTO* policy = screens.find(screenCode);
    if (policy == nullptr) return AccessDecision::unknownScreen;
    const ActionAccessPolicyDTO* action = policy->actions.find(actionCode);
    // An action the policy does not list counts as a UI policy refusal; one that is listed but not
    // allowed counts as a security refusal.
    if (action == nullptr) return AccessDecision::denyUiPolicy;
    if (!action->allowed) return AccessDecision::denySecurity;
    if (!action->requiredPermission.isEmpty() && !permissions.contains(action->requiredPermission)) {
        return AccessDecision::denySecurity;
    }
    return AccessDecision::allow;
}

}  // namespace nuvra
