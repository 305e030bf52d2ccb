#pragma once

#include "platform/design_system/support/access_context.h"
#include "platform/identity/runtime_context.h"
#include "platform/identity/value_notifier.h"

#include <optional>

namespace nuvra::design {

// The guarded controls' access over the identity runtime's current-context
// observable: every decision is made with a resolver from the context of
// that moment, and changed() follows the observable.
class RuntimeAccessContext final : public AccessContext {
    Q_OBJECT
public:
    explicit RuntimeAccessContext(const ValueNotifier<std::optional<RuntimeContext>>& currentContext);

    bool hasContext() const override;
    bool canSeeScreen(const QString& screenCode) const override;
    bool canPerformAction(const QString& screenCode, const QString& actionCode) const override;
    bool isPlatformSuperuser() const override;

    // Installs one over PlatformIdentityRuntime::instance() (the scaffold, at start).
    static void installForIdentityRuntime();

private:
    const ValueNotifier<std::optional<RuntimeContext>>& context_;
};

}  // namespace nuvra::design
