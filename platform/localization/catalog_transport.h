#pragma once

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>

namespace nuvra {

class HttpClient;

struct CatalogResponse {
    int statusCode = 0;  // 0 when the response had none
    QByteArray bytes;    // empty when the response had no body
};

// Fetches catalog files without credentials.
class CatalogTransport {
public:
    virtual ~CatalogTransport() = default;
    // Every status is a response; connection failures and time-outs throw.
    virtual QCoro::Task<CatalogResponse> get(QString url, std::chrono::milliseconds timeout) = 0;
};

// Over a plain HTTP client of its own: no interceptors, no credentials.
class HttpCatalogTransport final : public CatalogTransport {
public:
    // A client with a connect time-out of 4 seconds.
    HttpCatalogTransport();
    explicit HttpCatalogTransport(std::shared_ptr<HttpClient> client);

    QCoro::Task<CatalogResponse> get(QString url, std::chrono::milliseconds timeout) override;

private:
    std::shared_ptr<HttpClient> client_;
};

}  // namespace nuvra
