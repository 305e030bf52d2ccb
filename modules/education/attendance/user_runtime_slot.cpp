/*
 * Connects the per-user runtimes to the process: one shared key store, the signed-in user's id,
 * and the signals that end a runtime.
 */
#include "modules/education/attendance/user_runtime_slot.h"

#include "platform/common/secure_store.h"
#include "platform/identity/platform_identity_runtime.h"

namespace nuvra::attendance {

SecureStore& educationKeychain() {
    static KeychainSecureStore keychain(QStringLiteral("nuvra.education"));
    return keychain;
}

QString signedInUserId() {
    const std::optional<QString> userId = PlatformIdentityRuntime::instance().activeUserId();
    if (!userId || userId->isEmpty()) throw std::runtime_error("no signed-in user");
    return *userId;
}

void dropOnIdentityChange(const std::function<void()>& drop) {
    PlatformIdentityRuntime& identity = PlatformIdentityRuntime::instance();
    // These connections are never undone here, so whatever the callback captures must outlive
    // them. Each call adds another pair.
    QObject::connect(&identity, &PlatformIdentityRuntime::sessionCleared, drop);
    QObject::connect(&identity, &PlatformIdentityRuntime::signedInUserChanged, drop);
}

}  // namespace nuvra::attendance
