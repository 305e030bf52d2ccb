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
    : settings_(std::move(settings)), chain_(std::make_shared<Chain>()), policy_(ConnectionPolicy::standard()) {}

void HttpClient::addInterceptor(std::shared_ptr<Interceptor> interceptor) {
    if (!interceptor) return;
    auto chain = std::make_shared<Chain>(*chain_);
    const InterceptorPhases phases = interceptor->phases();
    if (phases.request) chain->request.push_back(interceptor.get());
    if (phases.response) chain->response.push_back(interceptor.get());
    if (phases.error) chain->error.push_back(interceptor.get());
    chain->all.push_back(std::move(interceptor));
    chain_ = std::move(chain);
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
    const std::shared_ptr<const Chain> chain = chain_;  // keeps its interceptors alive
    for (Interceptor* interceptor : chain->request) {
        options = co_await interceptor->onRequest(std::move(options));
    }

    std::optional<HttpException> failure;
    std::optional<HttpResponse> response;
    try {
        response = co_await performRequest(std::move(options), policy_);
    } catch (const HttpException& error) {
        failure = error;
    }

    if (response) {
        for (Interceptor* interceptor : chain->response) {
            *response = co_await interceptor->onResponse(std::move(*response));
        }
        co_return std::move(*response);
    }

    for (Interceptor* interceptor : chain->error) {
        ErrorOutcome outcome = co_await interceptor->onError(std::move(*failure));
        if (outcome.isResolved()) co_return outcome.takeResponse();
        failure = outcome.takeFailure();
    }
    throw *failure;
}

}  // namespace nuvra
