#pragma once

// Shared by the home screen and controller tests: a client of the loopback
// back end.

#include "platform/network/client_test_support.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>
#include <QUrl>

#include <chrono>

namespace nuvra::onboarding_test {

// A client of `base` without a session whose retries do not wait.
inline PlatformApiClient clientOn(const QUrl& base) {
    PlatformApiClientOptions options;
    options.config = testing::configFor(base);
    options.retryDelay = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
    return PlatformApiClient(options);
}

}  // namespace nuvra::onboarding_test
