#include "modules/organization/data/organization_api_client.h"

#include "modules/organization/data/organization_endpoints.h"
#include "modules/organization/data/wire_text.h"

namespace nuvra {

namespace {

const Json& requireObject(const Json& data, const char* what) {
    if (!data.is_object()) throw StructureFieldError(what, "an object");
    return data;
}

}  // namespace

QCoro::Task<PaginationResponse<OrganizationResultDTO>> OrganizationApiClient::listOrganizations(OrganizationFilterDTO filter) {
    RequestArgs args;
    args.queryParameters = filter.toQueryParameters();
    ResponseMapper<PaginationResponse<OrganizationResultDTO>> toPage = [](const Json& data) {
        return PaginationResponse<OrganizationResultDTO>::fromJson(requireObject(data, "organization page"),
                                                                   &OrganizationResultDTO::fromJson);
    };
    PlatformApiClient client = client_;
    auto requesting = client.request<PaginationResponse<OrganizationResultDTO>>(OrganizationEndpoints::list(), std::move(args),
                                                                                std::move(toPage));
    auto response = co_await std::move(requesting);
    co_return std::move(response.data);
}

QCoro::Task<OrganizationResultDTO> OrganizationApiClient::getOrganization(QString organizationId) {
    const EndpointDescriptor endpoint = OrganizationEndpoints::details(organizationId);
    ResponseMapper<OrganizationResultDTO> toRecord = [](const Json& data) {
        return OrganizationResultDTO::fromJson(requireObject(data, "organization"));
    };
    PlatformApiClient client = client_;
    auto requesting = client.request<OrganizationResultDTO>(endpoint, {}, std::move(toRecord));
    auto response = co_await std::move(requesting);
    co_return std::move(response.data);
}

}  // namespace nuvra
