#pragma once

#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/network/interceptor.h"
#include "platform/network/origin.h"
#include "platform/network/session_source.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace nuvra {

class HttpClient;

using RefreshTokenCallback = std::function<QCoro::Task<bool>()>;
using AuthFailedCallback = std::function<void()>;

// On HTTP 401: one token refresh per client at a time (later 401s queue
// behind it), then the request once more with the fresh token. A request
// is refreshed at most once.
class RefreshTokenInterceptor final : public Interceptor {
public:
    struct Settings {
        Origin apiOrigin;
        RefreshTokenCallback refreshTokenCallback;  // else the session's own refresh
        AuthFailedCallback onAuthFailed;            // else the session's failure handling
        std::shared_ptr<SessionSource> session;     // else the process-wide session
        Clock* clock = nullptr;                     // measures the 10 s limits
    };

    RefreshTokenInterceptor(std::weak_ptr<HttpClient> client, Settings settings);

    InterceptorPhases phases() const override { return {false, false, true}; }
    QCoro::Task<ErrorOutcome> onError(HttpException failure) override;

    // Sign-in, refresh, registration and similar calls never start a refresh.
    static bool isAuthLifecycleRequest(const RequestOptions& options);
    static const QStringList& lifecyclePaths();

    bool isRefreshing() const { return refresh_.isRunning(); }

    static constexpr std::chrono::milliseconds kRefreshLimit{10000};

private:
    QCoro::Task<bool> limitedRefresh();
    void setFreshAuthorization(RequestOptions& options) const;
    void reportAuthenticationFailure() const;

    std::weak_ptr<HttpClient> client_;
    Settings settings_;
    Clock& clock_;
    SharedTask<bool> refresh_;
    std::function<QCoro::Task<bool>()> startRefresh_;
};

}  // namespace nuvra
