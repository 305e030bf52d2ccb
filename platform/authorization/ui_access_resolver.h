#pragma once

#include "platform/authorization/access_decision.h"
#include "platform/identity/runtime_context.h"
#include "platform/identity/ui_access_policy.h"

#include <QSet>
#include <QString>

#include <optional>

namespace nuvra {

// Screen and action decisions from the authorization part of a context.
// Pure and cheap: build one whenever the context is needed.
class UiAccessResolver {
public:
    // No context gives the unavailable resolver.
    static UiAccessResolver fromRuntimeContext(const std::optional<RuntimeContext>& context);

    AccessDecision canAccessScreen(const QString& screenCode) const;
    bool canSeeScreen(const QString& screenCode) const { return canAccessScreen(screenCode) == AccessDecision::allow; }
    AccessDecision canExecuteAction(const QString& screenCode, const QString& actionCode) const;
    bool canPerformAction(const QString& screenCode, const QString& actionCode) const {
        return canExecuteAction(screenCode, actionCode) == AccessDecision::allow;
    }

    // Compared exactly; "*" means nothing special here.
    QSet<QString> permissions;
    OrderedMap<ScreenAccessPolicyDTO> screens;
    bool isAvailable = false;
    bool bypass = false;
};

}  // namespace nuvra
