#pragma once

// Shared by the authentication tests: a REST client on the scripted test
// back end with a fixed signed-in session.

#include "platform/network/platform_api_client.h"
#include "platform/network/session_source.h"
#include "testing/backend/test_backend.h"

#include <memory>

namespace nuvra::authtest {

class FixedSession final : public SessionSource {
public:
    explicit FixedSession(QString token) : token(std::move(token)) {}
    QString accessToken() const override { return token; }
    QString organizationId() const override { return {}; }
    QString tenantId() const override { return {}; }
    bool refreshRejected() const override { return true; }
    QCoro::Task<bool> refreshAccessToken() override { co_return false; }
    void handleAuthenticationFailure() override {}
    QString token;
};

inline PlatformApiClient clientFor(const testing::TestBackend& backend, const QString& token = QStringLiteral("tok-1")) {
    PlatformApiClientOptions options;
    PlatformApiConfig config;
    config.configuredBaseUrl = backend.baseUrl().toString();
    config.maxRetries = 0;
    options.config = config;
    options.session = std::make_shared<FixedSession>(token);
    return PlatformApiClient(std::move(options));
}

}  // namespace nuvra::authtest
