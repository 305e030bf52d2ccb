#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra {

// How the HTTP client failed, in the order the client reports them.
enum class HttpFailureKind {
    connectionTimeout,
    sendTimeout,
    receiveTimeout,
    badCertificate,
    badResponse,  // a status the client rejects (anything outside 200-299)
    cancelled,
    connectionError,
    unknown,
};

QString httpFailureKindName(HttpFailureKind kind);

// What the error mapping needs to know about a failed HTTP exchange.
struct TransportFailure {
    HttpFailureKind kind = HttpFailureKind::unknown;
    bool hasResponse = false;
    std::optional<int> statusCode;  // of the response, when it had one
    Json body;                      // the response's decoded body (null when none)
};

}  // namespace nuvra
