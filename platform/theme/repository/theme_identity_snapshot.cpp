/*
 * Copies the session and tenant ids out of the current identity context, so a snapshot keeps its
 * values when the context later changes; without a context both stay unset.
 */
#include "platform/theme/repository/theme_identity_snapshot.h"

#include "platform/identity/platform_identity_runtime.h"

namespace nuvra::theme {

ThemeIdentitySnapshot currentThemeIdentity() {
    ThemeIdentitySnapshot snapshot;
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context) return snapshot;
    if (!context->session.sessionId.isEmpty()) snapshot.sessionId = context->session.sessionId;
    if (!context->execution.tenantId.isEmpty()) snapshot.tenantId = context->execution.tenantId;
    return snapshot;
}

}  // namespace nuvra::theme
