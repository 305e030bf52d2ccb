#pragma once

// For tests of the enterprise administration calls: a REST client on a
// loopback back end with a fixed signed-in session and no retries.

#include "platform/network/platform_api_client.h"
#include "platform/network/session_source.h"

#include <QUrl>

#include <memory>

namespace nuvra::enterprise_test {

class FixedSession final : public SessionSource {
public:
    explicit FixedSession(QString token, QString organization = {})
        : token(std::move(token)), organization(std::move(organization)) {}
    QString accessToken() const override { return token; }
    QString organizationId() const override { return organization; }
    QString tenantId() const override { return {}; }
    bool refreshRejected() const override { return true; }
    QCoro::Task<bool> refreshAccessToken() override { co_return false; }
    void handleAuthenticationFailure() override {}
    QString token;
    QString organization;
};

inline PlatformApiClient clientOn(const QUrl& base, const QString& token = QStringLiteral("tok-1"),
                                  const QString& organization = {}) {
    PlatformApiClientOptions options;
    PlatformApiConfig config;
    config.configuredBaseUrl = base.toString();
    config.maxRetries = 0;
    options.config = config;
    options.session = std::make_shared<FixedSession>(token, organization);
    return PlatformApiClient(std::move(options));
}

}  // namespace nuvra::enterprise_test
