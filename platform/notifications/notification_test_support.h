#pragma once

// Shared by the notification tests: a client on the loopback back end with a
// signed-in session, and the platform context the calls read.

#include "platform/common/clock.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/network/client_test_support.h"
#include "platform/network/platform_api_client.h"
#include "testing/backend/test_backend.h"

#include <QUrl>

#include <memory>

namespace nuvra::notifications_test {

inline PlatformApiClient clientOn(const QUrl& base, std::shared_ptr<testing::FakeSession> session = {}) {
    if (!session) session = std::make_shared<testing::FakeSession>(SystemClock::instance());
    PlatformApiClientOptions options;
    PlatformApiConfig config;
    config.configuredBaseUrl = base.toString();
    config.maxRetries = 0;
    options.config = config;
    options.session = std::move(session);
    return PlatformApiClient(std::move(options));
}

// The loopback back end of a fixture, started, and a session signed in to it.
struct SignedInLoopback {
    SignedInLoopback() {
        backend.start();
        session->token = QStringLiteral("tok");
    }

    testing::TestBackend backend;
    std::shared_ptr<testing::FakeSession> session = std::make_shared<testing::FakeSession>(SystemClock::instance());
};

// Replaces the current context with one of this execution location (none
// when both are null).
inline void setContext(const char* tenant, const char* organization) {
    IdentityRuntimeDependencies deps;
    deps.secureStore = std::make_shared<MemorySecureStore>();
    deps.preferences = std::make_shared<MemoryPreferenceStore>();
    PlatformIdentityRuntime::resetForTesting(deps);
    if (tenant == nullptr && organization == nullptr) return;
    Json execution = Json::object();
    if (tenant != nullptr) execution["tenant_id"] = tenant;
    if (organization != nullptr) execution["organization_id"] = organization;
    PlatformIdentityRuntime::instance().updateContextFromMap(Json{{"execution", execution}, {"session", {{"status", "ACTIVE"}}}});
}

}  // namespace nuvra::notifications_test
