#include "platform/errors/api_error_mapper.h"

namespace nuvra::ApiErrorMapper {

namespace {

ApiError clientError(const char* code, const char* detail, int status) {
    return ApiError{QString::fromLatin1(code), QString::fromLatin1(detail), status, std::nullopt};
}

}  // namespace

NuvraApiException mapTransportException(const TransportFailure& failure) {
    if (failure.hasResponse && failure.body.is_object()) {
        return NuvraApiException(ApiError::fromJson(failure.body, failure.statusCode.value_or(500)));
    }
    const int status = failure.hasResponse ? failure.statusCode.value_or(0) : 0;
    if (status >= 500) {
        return NuvraApiException(clientError("SERVER_ERROR", "The server could not complete the request", status));
    }
    if (status >= 400) {
        return NuvraApiException(clientError("HTTP_ERROR", "The request could not be completed", status));
    }
    switch (failure.kind) {
    case HttpFailureKind::connectionTimeout:
    case HttpFailureKind::sendTimeout:
    case HttpFailureKind::receiveTimeout:
        return NuvraApiException(clientError("TIMEOUT_ERROR", "Request connection or response timed out", status));
    case HttpFailureKind::cancelled:
        return NuvraApiException(clientError("REQUEST_CANCELLED", "HTTP request was cancelled", status));
    case HttpFailureKind::connectionError:
        return NuvraApiException(clientError("CONNECTION_FAILED", "Failed to connect to backend server", status));
    case HttpFailureKind::badCertificate:
    case HttpFailureKind::badResponse:
    case HttpFailureKind::unknown: break;
    }
    return NuvraApiException(clientError("NETWORK_ERROR", "An unexpected network error occurred", status));
}

}  // namespace nuvra::ApiErrorMapper
