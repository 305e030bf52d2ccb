/*
 * Builds the client's exception and reduces it to a TransportFailure, which carries no request,
 * headers or message.
 */
#include "platform/network/http_exception.h"

namespace nuvra {

HttpException::HttpException(HttpFailureKind kind, RequestOptions request, std::optional<HttpResponse> response, QString message)
    : kind_(kind), request_(std::move(request)), response_(std::move(response)), message_(std::move(message)) {
    // Kept as a member because what() returns a pointer into it; read from message_, as `message`
    // has been moved from.
    what_ = message_.toUtf8();
}

TransportFailure HttpException::toTransportFailure() const {
    TransportFailure failure;
    failure.kind = kind_;
    failure.hasResponse = response_.has_value();
    if (response_) {
        failure.statusCode = response_->statusCode;
        failure.body = response_->data;
    }
    return failure;
}

}  // namespace nuvra
