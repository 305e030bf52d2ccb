#pragma once

#include "modules/laboratory/infrastructure/repositories/lab_failure_mapping.h"
#include "platform/network/endpoints/endpoint_template.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace nuvra::lab {

// One laboratory call: the descriptor is built inside the guarded part (a
// refused id fails like the call), the answer goes through `read`, and any
// failure leaves through rethrowAsLabFailure with `fallback`.
template <typename T>
QCoro::Task<T> labCall(PlatformApiClient client, std::function<EndpointDescriptor()> endpoint, RequestArgs args,
                       ResponseMapper<T> read, std::function<void(const QString&)> fallback,
                       LabStatusMapping mapping = LabStatusMapping::standard) {
    std::optional<T> result;
    try {
        auto call = client.request(endpoint(), std::move(args), std::move(read));
        auto response = co_await std::move(call);
        result.emplace(std::move(response.data));
    } catch (...) {
        rethrowAsLabFailure(std::current_exception(), fallback, mapping);
    }
    co_return std::move(*result);
}

// The endpoint on one record for labCall: built inside the guard, so a
// refused id fails like the call.
inline std::function<EndpointDescriptor()> labEndpointOn(EndpointTemplate<1> endpoint, QString id) {
    return [endpoint, id = std::move(id)] { return endpoint(id); };
}

// The answer as an object, else the read fails.
Json objectAnswer(const Json& data);
// The object under "data" when there is one, else the answer; must be an object.
Json innerObjectAnswer(const Json& data);

// "key" in the query when the text is given and not empty.
void putQueryIfPresent(QueryParameters& query, const char* key, const std::optional<QString>& value);

}  // namespace nuvra::lab
