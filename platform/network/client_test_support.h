#pragma once

// Shared by the client's tests: a scripted session and helpers to run calls
// side by side on the event loop.

#include "platform/common/clock.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/network/http_client.h"
#include "platform/network/platform_api_client.h"
#include "platform/network/session_source.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace nuvra::testing {

// A session whose refresh waits `refreshDelay` on `clock` and then answers
// `refreshAnswer` (rotating the token on success).
class FakeSession final : public SessionSource {
public:
    explicit FakeSession(Clock& clock) : clock_(clock) {}

    QString token = QStringLiteral("old-token");
    QString organization;
    QString tenant;
    bool rejected = false;
    bool refreshAnswer = true;
    bool rejectOnFailure = false;  // a failed refresh marks the session as refused
    std::chrono::milliseconds refreshDelay{0};
    int refreshCalls = 0;
    int failureReports = 0;

    QString accessToken() const override { return token; }
    QString organizationId() const override { return organization; }
    QString tenantId() const override { return tenant; }
    bool refreshRejected() const override { return rejected; }
    QCoro::Task<bool> refreshAccessToken() override {
        ++refreshCalls;
        if (refreshDelay.count() > 0) co_await clock_.sleep(refreshDelay);
        if (refreshAnswer) {
            token = QStringLiteral("fresh-token");
        } else if (rejectOnFailure) {
            rejected = true;
        }
        co_return refreshAnswer;
    }
    void handleAuthenticationFailure() override { ++failureReports; }

private:
    Clock& clock_;
};

// Records each retry wait instead of waiting.
inline QCoro::Task<> recordDelay(std::vector<std::chrono::milliseconds>* log, std::chrono::milliseconds wait) {
    log->push_back(wait);
    co_return;
}

inline RetryDelay recordingDelay(std::vector<std::chrono::milliseconds>* log) {
    return [log](std::chrono::milliseconds wait) { return recordDelay(log, wait); };
}

// One call running in the background; done once it has a value or an error.
template <typename T>
struct Pending {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
};

template <typename T>
QCoro::Task<> runInto(QCoro::Task<T> task, std::shared_ptr<Pending<T>> out) {
    try {
        out->value.emplace(co_await std::move(task));
    } catch (...) {
        out->error = std::current_exception();
    }
    out->done = true;
}

template <typename T>
std::shared_ptr<Pending<T>> startTask(QCoro::Task<T> task) {
    auto out = std::make_shared<Pending<T>>();
    runInto(std::move(task), out);
    return out;
}

// Calls a test left running (pages it closed, a refresh a check-in stopped
// waiting for) fail fast once the back end is gone; they end here, while the
// test's clock, client and stores they still use exist.
inline void endCallsInFlight(TestBackend& backend) {
    backend.stop();
    waitUntil([] { return HttpClient::callsInFlight() == 0; }, std::chrono::seconds(10));
}

inline PlatformApiConfig configFor(const QUrl& baseUrl) {
    PlatformApiConfig config;
    config.configuredBaseUrl = baseUrl.toString();
    return config;
}

// A client of `base` over `session` and `clock` whose retry waits are
// recorded in `delays` instead of waited.
inline PlatformApiClient recordingClient(const QUrl& base, std::shared_ptr<SessionSource> session, Clock* clock,
                                         std::vector<std::chrono::milliseconds>* delays,
                                         std::function<void()> onAuthFailed = {}) {
    PlatformApiClientOptions options;
    options.config = configFor(base);
    options.session = std::move(session);
    options.clock = clock;
    options.retryDelay = recordingDelay(delays);
    options.onAuthFailed = std::move(onAuthFailed);
    return PlatformApiClient(std::move(options));
}

// The error a call ended in; fails the test when it succeeded.
template <typename T>
ApiError failureOf(QCoro::Task<T> task) {
    try {
        runTask(std::move(task));
    } catch (const NuvraApiException& exception) {
        return exception.error();
    }
    ADD_FAILURE() << "the call succeeded";
    return {};
}

// A signed-in session that never renews.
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

// A REST client on `base` with a fixed session and no retries.
inline PlatformApiClient clientOn(const QUrl& base, const QString& token = QStringLiteral("tok-1"),
                                  const QString& organization = {}) {
    PlatformApiClientOptions options;
    PlatformApiConfig config = configFor(base);
    config.maxRetries = 0;
    options.config = config;
    options.session = std::make_shared<FixedSession>(token, organization);
    return PlatformApiClient(std::move(options));
}

}  // namespace nuvra::testing
