#pragma once

#include "platform/network/platform_api_client.h"

#include <memory>

namespace nuvra {

// Turns one JSON object into a T.
template <typename T>
class BaseDtoMapper {
public:
    virtual ~BaseDtoMapper() = default;
    virtual T fromJson(const Json& json) const = 0;
};

// A paginated read repository: subclasses name the list endpoint and add
// their own reads.
template <typename T>
class BaseReadRepository {
public:
    explicit BaseReadRepository(std::shared_ptr<const BaseDtoMapper<T>> mapper, PlatformApiClient client = PlatformApiClient())
        : mapper_(std::move(mapper)), client_(std::move(client)) {}
    virtual ~BaseReadRepository() = default;

    // The filters go as further query parameters.
    QCoro::Task<PaginationResponse<T>> paginate(QueryParameters filters, PaginationRequest page) {
        const auto mapper = mapper_;
        PlatformApiClient client = client_;
        ItemReader<T> readItem = [mapper](const Json& json) { return mapper->fromJson(json); };
        PaginateArgs args;
        args.additionalQueryParams = std::move(filters);
        auto requesting = client.paginate<T>(listEndpoint(), std::move(readItem), page, std::move(args));
        ApiResponse<PaginationResponse<T>> response = co_await std::move(requesting);
        co_return std::move(response.data);
    }

protected:
    virtual EndpointDescriptor listEndpoint() const = 0;
    const PlatformApiClient& client() const { return client_; }
    const BaseDtoMapper<T>& mapper() const { return *mapper_; }

private:
    std::shared_ptr<const BaseDtoMapper<T>> mapper_;
    PlatformApiClient client_;
};

}  // namespace nuvra
