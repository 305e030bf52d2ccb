#pragma once

#include "platform/network/connection_policy.h"
#include "platform/network/interceptor.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace nuvra {

struct HttpClientSettings {
    QString baseUrl;
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds sendTimeout{10000};
    std::chrono::milliseconds receiveTimeout{10000};
    HttpHeaders headers;  // sent with every request unless the request sets its own
};

// HTTP over the shared QNetworkAccessManager with a chain of interceptors.
// Always held by shared_ptr: a call in flight keeps its client alive.
class HttpClient : public std::enable_shared_from_this<HttpClient> {
public:
    static std::shared_ptr<HttpClient> create(HttpClientSettings settings = {});

    const HttpClientSettings& settings() const { return settings_; }

    void addInterceptor(std::shared_ptr<Interceptor> interceptor);
    const std::vector<std::shared_ptr<Interceptor>>& interceptors() const { return chain_->all; }

    void setConnectionPolicy(ConnectionPolicy policy) { policy_ = std::move(policy); }
    const ConnectionPolicy& connectionPolicy() const { return policy_; }

    // Fills in the client's base URL, default headers and time-outs, then
    // runs the request phase, the transport, and the response or failure
    // phase. Throws HttpException when no interceptor resolves a failure.
    QCoro::Task<HttpResponse> fetch(RequestOptions options);
    // The same with the answer put in `response`, which the caller keeps
    // until the call ends: the response is not handed from frame to frame.
    QCoro::Task<> fetch(RequestOptions options, std::optional<HttpResponse>& response);

    // Calls of every client of this process that have started and not yet
    // ended. Tests wait for none before they tear down what callers use.
    static int callsInFlight();

    // Where every request's "Accept-Language" comes from (the interface
    // language, given by the localization engine); none: no such header.
    // A request that sets its own keeps it.
    static void setInterfaceLanguageSource(std::function<QString()> source);

private:
    explicit HttpClient(HttpClientSettings settings);
    void prepare(RequestOptions& options) const;

    // The interceptors in order, and those of each phase. A call keeps the
    // chain it started with; adding an interceptor makes a new one.
    struct Chain {
        std::vector<std::shared_ptr<Interceptor>> all;
        std::vector<Interceptor*> request;
        std::vector<Interceptor*> response;
        std::vector<Interceptor*> error;
    };

    // The phases of one prepared request; the call keeps the client and the chain it started with.
    static QCoro::Task<> run(std::shared_ptr<const HttpClient> self, std::shared_ptr<const Chain> chain, RequestOptions options,
                             std::optional<HttpResponse>& response);

    HttpClientSettings settings_;
    std::shared_ptr<const Chain> chain_;
    ConnectionPolicy policy_;
};

}  // namespace nuvra
