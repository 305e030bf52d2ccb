#include "platform/network/json_request.h"

#include <utility>

namespace nuvra {

QCoro::Task<Json> requestJson(PlatformApiClient& client, EndpointDescriptor endpoint, RequestArgs args, bool objectRequired) {
    auto requesting = client.request<Json>(std::move(endpoint), std::move(args));
    ApiResponse<Json> response = co_await std::move(requesting);
    // The same failure the client makes of a bad answer.
    if (objectRequired && !response.data.is_object()) throw unknownClientFailure();
    co_return std::move(response.data);
}

}  // namespace nuvra
