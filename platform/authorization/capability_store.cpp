/*
 * Answers each check from the current context's effective permissions, so callers must tell
 * nullopt (no context to ask) from false (code not held).
 */
#include "platform/authorization/capability_store.h"

#include "platform/identity/platform_identity_runtime.h"

namespace nuvra {

std::optional<bool> CapabilityStore::has(const QString& permissionCode) {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context) return std::nullopt;
    const QStringList& permissions = context->authorization.effectivePermissions;
    return permissions.contains(QStringLiteral("*")) || permissions.contains(permissionCode);
}

}  // namespace nuvra
