#pragma once

#include "platform/errors/transport_failure.h"
#include "platform/network/http_response.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

namespace nuvra {

// A failure of the HTTP client: its kind, the request, and the response when
// there was one (for `badResponse` always).
class HttpException : public std::exception {
public:
    HttpException(HttpFailureKind kind, RequestOptions request, std::optional<HttpResponse> response, QString message);

    HttpFailureKind kind() const { return kind_; }
    const RequestOptions& request() const { return request_; }
    const std::optional<HttpResponse>& response() const { return response_; }
    std::optional<int> statusCode() const { return response_ ? response_->statusCode : std::nullopt; }
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return what_.constData(); }

    TransportFailure toTransportFailure() const;

private:
    HttpFailureKind kind_;
    RequestOptions request_;
    std::optional<HttpResponse> response_;
    QString message_;
    QByteArray what_;
};

}  // namespace nuvra
