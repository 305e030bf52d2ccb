#pragma once

#include "platform/common/async.h"
#include "platform/common/json.h"
#include "platform/network/form_data.h"
#include "platform/network/http_headers.h"
#include "platform/network/query_parameters.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <variant>

namespace nuvra {

enum class ResponseType { json, bytes, plain };

// No body, a JSON value, raw bytes, or form fields.
using RequestBody = std::variant<std::monostate, Json, QByteArray, FormData>;

// Everything about one request. The interceptors read and change it; the
// extra values travel with it (also into a resend) and are never sent.
struct RequestOptions {
    QString method = QStringLiteral("GET");
    QString baseUrl;
    QString path;
    QueryParameters queryParameters;
    HttpHeaders headers;
    Json extra;  // null until a value is set (then an object): most options are made and dropped unread
    std::shared_ptr<const RequestBody> body;  // shared: copies of the options stay cheap
    QString contentType;
    ResponseType responseType = ResponseType::json;
    std::optional<std::chrono::milliseconds> connectTimeout;
    std::optional<std::chrono::milliseconds> sendTimeout;
    std::optional<std::chrono::milliseconds> receiveTimeout;
    std::optional<CancellationToken> cancelToken;
    quint64 id = 0;  // the same for a request and its resends

    void setBody(RequestBody value);
    bool hasBody() const;

    // A path beginning with "http:" or "https:" is the whole URL; otherwise it
    // is appended to the base URL and "//" after the scheme collapses to "/".
    // Then the query is appended and dot segments are removed.
    QUrl uri() const;

    bool extraIsTrue(const char* key) const;
    bool extraIsFalse(const char* key) const;
    qint64 extraInt(const char* key, qint64 fallback) const;
};

}  // namespace nuvra
