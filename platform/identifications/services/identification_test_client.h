#pragma once

// Tests only: a REST client for a loopback back end, signed in with a
// scripted session so requests carry credentials and a tenant.

#include "platform/common/clock.h"
#include "platform/network/client_test_support.h"
#include "platform/network/platform_api_client.h"

#include <QUrl>

#include <memory>

namespace nuvra::identifications::testing {

inline PlatformApiClient loopbackClient(const QUrl& base) {
    static ManualClock clock;
    static std::vector<std::chrono::milliseconds> delays;
    auto session = std::make_shared<nuvra::testing::FakeSession>(clock);
    session->token = QStringLiteral("test-access-token");
    session->tenant = QStringLiteral("tenant-a");
    session->organization = QStringLiteral("org-a");
    PlatformApiClientOptions options;
    options.config = nuvra::testing::configFor(base);
    options.config->maxRetries = 0;
    options.session = std::move(session);
    options.clock = &clock;
    options.retryDelay = nuvra::testing::recordingDelay(&delays);
    return PlatformApiClient(std::move(options));
}

}  // namespace nuvra::identifications::testing
