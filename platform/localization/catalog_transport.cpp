/*
 * Fetches catalog files over HTTP and reduces an answer to its status code and bytes. The public
 * call puts one time limit around the whole fetch, so its caller gets either a response or an
 * exception.
 */
#include "platform/localization/catalog_transport.h"

#include "platform/common/async.h"
#include "platform/network/http_client.h"
#include "platform/network/http_exception.h"

#include <stdexcept>

namespace nuvra {

namespace {

QCoro::Task<CatalogResponse> fetchBytes(std::shared_ptr<HttpClient> client, QString url, std::chrono::milliseconds timeout) {
    RequestOptions options;
    options.method = QStringLiteral("GET");
    options.path = url;
    options.responseType = ResponseType::bytes;
    options.receiveTimeout = timeout;
    try {
        HttpResponse response = co_await client->fetch(std::move(options));
        co_return CatalogResponse{response.statusCode.value_or(0), response.body};
    } catch (const HttpException& error) {
        // An exception with a response means the server did answer, for example with 404, and
        // becomes an ordinary result. Without one there is no status to report, so it goes on to
        // the caller.
        if (!error.response()) throw;
        co_return CatalogResponse{error.response()->statusCode.value_or(0), error.response()->body};
    }
}

}  // namespace

HttpCatalogTransport::HttpCatalogTransport() {
    HttpClientSettings settings;
    settings.connectTimeout = std::chrono::seconds(4);
    client_ = HttpClient::create(settings);
    client_->setConnectionPolicy(ConnectionPolicy::standard());
}

HttpCatalogTransport::HttpCatalogTransport(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

QCoro::Task<CatalogResponse> HttpCatalogTransport::get(QString url, std::chrono::milliseconds timeout) {
    // The whole exchange is limited, not only each phase's inactivity.
    auto response = co_await withTimeout(fetchBytes(client_, url, timeout), timeout);
    // No value means the limit ran out; throwing keeps that apart from a response with status 0.
    if (!response) throw std::runtime_error("catalog request to " + url.toStdString() + " timed out");
    co_return std::move(*response);
}

}  // namespace nuvra
