#pragma once

#include "platform/network/interceptor.h"

#include <chrono>
#include <functional>
#include <memory>

namespace nuvra {

class HttpClient;

// Waits the given time (a clock's sleep; tests record instead of waiting).
using RetryDelay = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

// Sends GET and HEAD requests (others only with "allow_unsafe_retry") again
// after time-outs, connection errors and statuses of 502 and above, waiting
// base, 2 x base, 4 x base ... between attempts.
class RetryInterceptor final : public Interceptor {
public:
    RetryInterceptor(std::weak_ptr<HttpClient> client, int maxRetries, std::chrono::milliseconds baseDelay,
                     RetryDelay delay = {});

    InterceptorPhases phases() const override { return {false, false, true}; }
    QCoro::Task<ErrorOutcome> onError(HttpException failure) override;

    static bool mayRetry(const RequestOptions& options);
    static bool isTransient(const HttpException& failure);

private:
    std::weak_ptr<HttpClient> client_;
    int maxRetries_;
    std::chrono::milliseconds baseDelay_;
    RetryDelay delay_;
};

}  // namespace nuvra
