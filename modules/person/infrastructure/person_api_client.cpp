#include "modules/person/infrastructure/person_api_client.h"

#include "platform/common/api_path.h"

namespace nuvra {

PersonApiClient::PersonApiClient(PlatformApiClient client) : client_(std::move(client)) {}

QCoro::Task<PaginationResponse<UserAccountDTO>> PersonApiClient::getUserAccountsRegistry(UserAccountFilterDTO filter) {
    RequestArgs args;
    args.queryParameters = filter.toQueryParams();
    const EndpointDescriptor endpoint{QLatin1String(kUserRegistryPath), HttpMethod::get, true, std::nullopt};
    auto requesting = client_.request<PaginationResponse<UserAccountDTO>>(endpoint, std::move(args), [](const Json& data) {
        return PaginationResponse<UserAccountDTO>::fromJson(data, &UserAccountDTO::fromJson);
    });
    auto response = co_await std::move(requesting);
    co_return std::move(response.data);
}

QCoro::Task<UserAccountDTO> PersonApiClient::getAccountDetails(QString accountId) {
    const EndpointDescriptor endpoint{QLatin1String(kUserRegistryPath) + ApiPath::segment(accountId) + QLatin1Char('/'),
                                      HttpMethod::get, true, std::nullopt};
    auto requesting = client_.request<UserAccountDTO>(endpoint, {}, &UserAccountDTO::fromJson);
    auto response = co_await std::move(requesting);
    co_return std::move(response.data);
}

}  // namespace nuvra
