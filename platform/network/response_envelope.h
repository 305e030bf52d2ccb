#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace nuvra {

// A response body the client cannot read as the call expects.
class MalformedResponse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ResponseEnvelope {
    Json data;
    QString status;
    std::optional<Json> meta;  // an object
};

// An object with "data" and "success" or "status" is an envelope; anything
// else is the data itself. An envelope that reports a failure ("success"
// false or the status "ERROR") is that failure, whatever the HTTP status
// (`statusCode`) said: it throws NuvraApiException with the envelope's
// code and message. A "meta" that is neither an object nor null is
// malformed (MalformedResponse).
ResponseEnvelope extractEnvelope(Json body, int statusCode = 200);

}  // namespace nuvra
