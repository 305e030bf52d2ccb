#include "platform/network/http_client.h"

#include "platform/network/network_transport.h"

#include <atomic>

namespace nuvra {

namespace {
std::atomic<quint64> nextRequestId{1};
}

std::shared_ptr<HttpClient> HttpClient::create(HttpClientSettings settings) {
    return std::shared_ptr<HttpClient>(new HttpClient(std::move(settings)));
}

HttpClient::HttpClient(HttpClientSettings settings)
    : settings_(std::move(settings)), policy_(ConnectionPolicy::standard()) {}

void HttpClient::addInterceptor(std::shared_ptr<Interceptor> interceptor) {
    if (interceptor) interceptors_.push_back(std::move(interceptor));
}

void HttpClient::prepare(RequestOptions& options) const {
    if (options.id == 0) options.id = nextRequestId++;
    if (options.baseUrl.isEmpty()) options.baseUrl = settings_.baseUrl;
    HttpHeaders headers = settings_.headers;
    headers.merge(options.headers);
    options.headers = std::move(headers);
    if (!options.connectTimeout) options.connectTimeout = settings_.connectTimeout;
    if (!options.sendTimeout) options.sendTimeout = settings_.sendTimeout;
    if (!options.receiveTimeout) options.receiveTimeout = settings_.receiveTimeout;
}

QCoro::Task<HttpResponse> HttpClient::fetch(RequestOptions options) {
    const auto self = shared_from_this();
    prepare(options);
    const auto chain = interceptors_;
    for (const auto& interceptor : chain) {
        options = co_await interceptor->onRequest(std::move(options));
    }

    std::optional<HttpException> failure;
    std::optional<HttpResponse> response;
    try {
        response = co_await performRequest(options, policy_);
    } catch (const HttpException& error) {
        failure = error;
    }

    if (response) {
        for (const auto& interceptor : chain) {
            *response = co_await interceptor->onResponse(std::move(*response));
        }
        co_return std::move(*response);
    }

    for (const auto& interceptor : chain) {
        ErrorOutcome outcome = co_await interceptor->onError(std::move(*failure));
        if (outcome.isResolved()) co_return outcome.takeResponse();
        failure = outcome.takeFailure();
    }
    throw *failure;
}

}  // namespace nuvra
