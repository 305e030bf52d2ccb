#pragma once

#include "platform/errors/nuvra_api_exception.h"
#include "platform/errors/transport_failure.h"

namespace nuvra::ApiErrorMapper {

// Builds the exception for a failed call: from the back end's JSON error
// body when there is one, else from the status or the kind of failure.
// Never throws.
NuvraApiException mapTransportException(const TransportFailure& failure);

}  // namespace nuvra::ApiErrorMapper
