#include "platform/network/json_request.h"

#include <stdexcept>
#include <utility>

namespace nuvra {

QCoro::Task<Json> requestJson(PlatformApiClient& client, EndpointDescriptor endpoint, RequestArgs args, bool objectRequired) {
    ResponseMapper<Json> mapper = [objectRequired](const Json& data) {
        if (objectRequired && !data.is_object()) throw std::runtime_error("The answer is not a JSON object");
        return data;
    };
    auto requesting = client.request<Json>(std::move(endpoint), std::move(args), std::move(mapper));
    ApiResponse<Json> response = co_await std::move(requesting);
    co_return std::move(response.data);
}

}  // namespace nuvra
