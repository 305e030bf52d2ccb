/*
 * Answers a failed request by waiting and sending it again through the client, or passes the
 * failure on. The number of resends done travels in the options' extras as "retry_count", not in
 * the interceptor, so one instance can serve several requests at once.
 */
#include "platform/network/retry_interceptor.h"

#include "platform/common/clock.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/network/http_client.h"

namespace nuvra {

RetryInterceptor::RetryInterceptor(std::weak_ptr<HttpClient> client, int maxRetries, std::chrono::milliseconds baseDelay,
                                   RetryDelay delay)
    : client_(std::move(client)), maxRetries_(maxRetries), baseDelay_(baseDelay), delay_(std::move(delay)) {
    // Calling an empty std::function throws, so a missing delay is replaced here once and onError
    // can call it unchecked.
    if (!delay_) delay_ = [](std::chrono::milliseconds wait) { return SystemClock::instance().sleep(wait); };
}

// The method is compared in upper case, so "get" counts as GET.
bool RetryInterceptor::mayRetry(const RequestOptions& options) {
    const QString method = options.method.toUpper();
    return method == QLatin1String("GET") || method == QLatin1String("HEAD") || options.extraIsTrue("allow_unsafe_retry");
}

bool RetryInterceptor::isTransient(const HttpException& failure) {
    switch (failure.kind()) {
    case HttpFailureKind::connectionTimeout:
    case HttpFailureKind::sendTimeout:
    case HttpFailureKind::receiveTimeout:
    case HttpFailureKind::connectionError: return true;
    default: break;
    }
    // A status counts only with a response behind it: 502, 503 and 504 are transient, while 500,
    // 501 and the 4xx are final.
    const auto status = failure.statusCode();
    return failure.response().has_value() && status && *status >= 502;
}

QCoro::Task<ErrorOutcome> RetryInterceptor::onError(HttpException failure) {
    const qint64 done = failure.request().extraInt("retry_count", 0);
    // With maxRetries_ at 3, counts of 0, 1 and 2 lead to a resend and 3 passes the failure on; at
    // 0 nothing is sent again.
    if (!mayRetry(failure.request()) || !isTransient(failure) || done >= maxRetries_) {
        co_return ErrorOutcome::next(std::move(failure));
    }
    // A copy, because `failure` must stay whole in case the client is gone after the wait.
    RequestOptions options = failure.request();
    options.extra["retry_count"] = done + 1;
    // Doubles with each resend: a base of 500 ms gives 500, 1000 and 2000 ms for counts 0, 1 and
    // 2.
    const std::chrono::milliseconds wait = baseDelay_ * (qint64(1) << done);
    NuvraLogger::warning(QStringLiteral("[RETRY_INTERCEPTOR] Retrying request (%1/%2) in %3ms: %4")
                             .arg(done + 1)
                             .arg(maxRetries_)
                             .arg(wait.count())
                             .arg(options.path));
    auto waiting = delay_(wait);
    co_await std::move(waiting);

    // Locked only after the wait, so a pending retry does not keep the client alive. Once locked,
    // the pointer holds it until the resend has finished.
    const auto client = client_.lock();
    if (!client) co_return ErrorOutcome::next(std::move(failure));
    // After the try block exactly one of the two is set; an exception of another type leaves the
    // coroutine instead.
    std::optional<HttpResponse> repeated;
    std::optional<HttpException> repeatedFailure;
    try {
        repeated = co_await client->fetch(std::move(options));
    } catch (const HttpException& error) {
        repeatedFailure = error;
    }
    if (repeated) co_return ErrorOutcome::resolve(std::move(*repeated));
    co_return ErrorOutcome::next(std::move(*repeatedFailure));
}

}  // namespace nuvra
