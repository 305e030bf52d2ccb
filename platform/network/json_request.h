#pragma once

#include "platform/common/json.h"
#include "platform/network/endpoint_descriptor.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

namespace nuvra {

// The JSON data of `endpoint`'s answer. With `objectRequired`, an answer that
// is no JSON object fails the call as the client fails a bad answer.
QCoro::Task<Json> requestJson(PlatformApiClient& client, EndpointDescriptor endpoint, RequestArgs args,
                              bool objectRequired = true);

}  // namespace nuvra
