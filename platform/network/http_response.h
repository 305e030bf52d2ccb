#pragma once

#include "platform/common/json.h"
#include "platform/network/http_headers.h"
#include "platform/network/request_options.h"

#include <QByteArray>

#include <optional>

namespace nuvra {

struct HttpResponse {
    RequestOptions request;
    std::optional<int> statusCode;
    HttpHeaders headers;
    QByteArray body;  // as received
    // Decoded by the request's response type: parsed JSON (null when empty,
    // a text when the body is not JSON) or a text. Null for bytes: `body` is
    // the answer, kept once.
    Json data;
};

}  // namespace nuvra
