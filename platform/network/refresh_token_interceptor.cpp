#include "platform/network/refresh_token_interceptor.h"

#include "platform/logging/nuvra_logger.h"
#include "platform/network/http_client.h"

namespace nuvra {

namespace {

const QString kPrefix = QStringLiteral("[REFRESH_INTERCEPTOR] ");

// A refresh that fails counts as not renewed.
QCoro::Task<bool> refreshOrFalse(RefreshTokenCallback callback, std::shared_ptr<SessionSource> session) {
    try {
        QCoro::Task<bool> refresh = callback ? callback() : session->refreshAccessToken();
        const bool renewed = co_await std::move(refresh);
        co_return renewed;
    } catch (...) {
        co_return false;
    }
}

}  // namespace

RefreshTokenInterceptor::RefreshTokenInterceptor(std::weak_ptr<HttpClient> client, Settings settings)
    : client_(std::move(client)),
      settings_(std::move(settings)),
      clock_(settings_.clock != nullptr ? *settings_.clock : SystemClock::instance()) {
    startRefresh_ = [this] { return limitedRefresh(); };
}

const QStringList& RefreshTokenInterceptor::lifecyclePaths() {
    static const QStringList paths = {QStringLiteral("/identity/token/refresh/"), QStringLiteral("/token/refresh/"),
                                      QStringLiteral("/identity/web-session/"),   QStringLiteral("/web-session/"),
                                      QStringLiteral("/identity/authenticate/"),  QStringLiteral("/authenticate/"),
                                      QStringLiteral("/identity/login/"),         QStringLiteral("/login/"),
                                      QStringLiteral("/identity/register/"),      QStringLiteral("/register/"),
                                      QStringLiteral("/identity/providers/"),     QStringLiteral("/identity/health/")};
    return paths;
}

bool RefreshTokenInterceptor::isAuthLifecycleRequest(const RequestOptions& options) {
    if (options.extraIsTrue("nuvra.skipTokenRefresh") || options.extraIsFalse("requiresAuth")) return true;
    for (const auto& path : lifecyclePaths()) {
        if (options.path.contains(path)) return true;
    }
    return false;
}

QCoro::Task<bool> RefreshTokenInterceptor::limitedRefresh() {
    auto refresh = refreshOrFalse(settings_.refreshTokenCallback, resolveSession(settings_.session));
    auto limited = withTimeout(std::move(refresh), kRefreshLimit, clock_);
    const std::optional<bool> renewed = co_await std::move(limited);
    co_return renewed.value_or(false);
}

void RefreshTokenInterceptor::setFreshAuthorization(RequestOptions& options) const {
    const QString token = resolveSession(settings_.session)->accessToken();
    if (!token.isEmpty()) options.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token);
}

void RefreshTokenInterceptor::reportAuthenticationFailure() const {
    const auto session = resolveSession(settings_.session);
    if (!session->refreshRejected()) {
        NuvraLogger::warning(kPrefix + QStringLiteral("Authentication failed after a transient refresh failure; session kept."));
        return;
    }
    if (settings_.onAuthFailed) {
        settings_.onAuthFailed();
    } else {
        session->handleAuthenticationFailure();
    }
}

QCoro::Task<ErrorOutcome> RefreshTokenInterceptor::onError(HttpException failure) {
    if (!failure.response() || failure.statusCode() != 401) co_return ErrorOutcome::next(std::move(failure));
    RequestOptions options = failure.request();
    if (isAuthLifecycleRequest(options)) {
        NuvraLogger::info(kPrefix + QStringLiteral("Token refresh explicitly skipped for authentication lifecycle request: ") +
                          options.path);
        co_return ErrorOutcome::next(std::move(failure));
    }
    // A request for another origin carried no credentials; a refresh cannot help it.
    if (!targetsOrigin(options, settings_.apiOrigin)) co_return ErrorOutcome::next(std::move(failure));
    if (options.extraIsTrue("retried")) {
        NuvraLogger::warning(kPrefix + QStringLiteral("401 on already retried request: ") + options.path +
                             QStringLiteral(". Stopping refresh loop."));
        reportAuthenticationFailure();
        co_return ErrorOutcome::next(std::move(failure));
    }
    options.extra["retried"] = true;
    const auto client = client_.lock();
    if (!client) co_return ErrorOutcome::next(std::move(failure));

    bool renewed = false;
    if (refresh_.isRunning()) {
        NuvraLogger::info(kPrefix + QStringLiteral("Queuing request while token refresh is in progress: ") + options.path);
        try {
            auto joined = refresh_.run(startRefresh_);
            auto waited = withTimeout(std::move(joined), kRefreshLimit, clock_);
            const std::optional<bool> result = co_await std::move(waited);
            renewed = result.value_or(false);
        } catch (...) {
            renewed = false;
        }
    } else {
        NuvraLogger::warning(kPrefix + QStringLiteral("401 received, refreshing the access token for: ") + options.path);
        try {
            auto started = refresh_.run(startRefresh_);
            renewed = co_await std::move(started);
        } catch (...) {
            renewed = false;
        }
        if (renewed) {
            NuvraLogger::info(kPrefix + QStringLiteral("Access token refreshed; repeating: ") + options.path);
        } else {
            NuvraLogger::error(kPrefix + QStringLiteral("Token refresh failed for: ") + options.path);
        }
    }
    if (!renewed) {
        reportAuthenticationFailure();
        co_return ErrorOutcome::next(std::move(failure));
    }

    setFreshAuthorization(options);
    std::optional<HttpResponse> repeated;
    try {
        repeated = co_await client->fetch(options);
    } catch (...) {
        repeated.reset();
    }
    if (!repeated) {
        reportAuthenticationFailure();
        co_return ErrorOutcome::next(std::move(failure));
    }
    co_return ErrorOutcome::resolve(std::move(*repeated));
}

}  // namespace nuvra
