/*
 * Keeps one process-wide pair of provider and runtime service as raw pointers it does not own, and
 * lets the service's toggle go straight to its provider.
 */
#include "platform/theme/provider/theme_provider_scope.h"

#include "platform/theme/provider/theme_provider.h"

#include <stdexcept>

namespace nuvra::theme {

ThemeProviderScope& ThemeProviderScope::instance() {
    static ThemeProviderScope scope;
    return scope;
}

ThemeProvider* ThemeProviderScope::of() { return instance().provider_; }

ThemeRuntimeService& ThemeProviderScope::runtimeOf() {
    if (instance().runtime_ == nullptr) throw std::logic_error("No ThemeProviderScope found in the view tree");
    return *instance().runtime_;
}

void ThemeProviderScope::install(ThemeProvider* provider, ThemeRuntimeService* runtime) {
    auto& scope = instance();
    const bool notify = updateShouldNotify(scope.provider_, provider);
    scope.provider_ = provider;
    scope.runtime_ = runtime;
    // Emitted after both pointers are stored, so a listener reads the new pair. Replacing only the
    // runtime service is silent.
    if (notify) emit scope.providerChanged(provider);
}

void ThemeRuntimeService::toggleLightDark() { provider_.toggleBrightness(); }

}  // namespace nuvra::theme
