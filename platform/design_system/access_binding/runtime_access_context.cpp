/*
 * Answers access questions from whatever runtime context the notifier holds at the moment of the
 * call. No decision is cached: screen and action queries build a resolver from the current value,
 * and the notifier's change signal is passed on as changed() so that listeners ask again.
 */
#include "platform/design_system/access_binding/runtime_access_context.h"

#include "platform/authorization/ui_access_resolver.h"
#include "platform/identity/platform_identity_runtime.h"

namespace nuvra::design {

RuntimeAccessContext::RuntimeAccessContext(const ValueNotifier<std::optional<RuntimeContext>>& currentContext)
    : context_(currentContext) {
    // Signal chained to signal. Only a reference to the notifier is kept, so it must outlive this
    // object.
    connect(&context_, &NotifierSignal::changed, this, &AccessContext::changed);
}

bool RuntimeAccessContext::hasContext() const { return context_.value().has_value(); }

bool RuntimeAccessContext::canSeeScreen(const QString& screenCode) const {
    return UiAccessResolver::fromRuntimeContext(context_.value()).canSeeScreen(screenCode);
}

bool RuntimeAccessContext::canPerformAction(const QString& screenCode, const QString& actionCode) const {
    return UiAccessResolver::fromRuntimeContext(context_.value()).canPerformAction(screenCode, actionCode);
}

bool RuntimeAccessContext::isPlatformSuperuser() const {
    // The presence test must come first: a signed-out context is empty and has no identity to
    // read.
    return context_.value().has_value() && context_.value()->identity.isSuperuser;
}

void RuntimeAccessContext::installForIdentityRuntime() {
    AccessContext::install(std::make_shared<RuntimeAccessContext>(PlatformIdentityRuntime::instance().currentContextNotifier));
}

}  // namespace nuvra::design
