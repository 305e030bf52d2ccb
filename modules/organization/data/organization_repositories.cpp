#include "modules/organization/data/organization_repositories.h"

#include "modules/organization/data/organization_endpoints.h"

namespace nuvra {

ApiDepartmentReadRepository::ApiDepartmentReadRepository(PlatformApiClient client)
    : ApiStructureListRepository(std::move(client)) {}

EndpointDescriptor ApiDepartmentReadRepository::listEndpoint() const { return DepartmentEndpoints::list(); }

ApiUnitReadRepository::ApiUnitReadRepository(PlatformApiClient client) : ApiStructureListRepository(std::move(client)) {}

EndpointDescriptor ApiUnitReadRepository::listEndpoint() const { return DepartmentEndpoints::list(); }

ApiOrgTreeReadRepository::ApiOrgTreeReadRepository(PlatformApiClient client)
    : BaseReadRepository(std::make_shared<OrgTreeMapper>(), std::move(client)) {}

EndpointDescriptor ApiOrgTreeReadRepository::listEndpoint() const { return OrganizationEndpoints::tree(); }

QCoro::Task<OrgNodeDTO> ApiOrgTreeReadRepository::fetchOrgTree() const {
    ResponseMapper<OrgNodeDTO> toRoot = [](const Json& data) { return OrgTreeMapper().fromJson(data); };
    PlatformApiClient client = this->client();
    auto requesting = client.request<OrgNodeDTO>(listEndpoint(), {}, std::move(toRoot));
    auto response = co_await std::move(requesting);
    co_return std::move(response.data);
}

QCoro::Task<OrganizationDTO> ApiOrganizationWriteRepository::createOrganization(CreateOrganizationCommand command) const {
    RequestArgs args;
    args.data = command.toJson();
    ResponseMapper<OrganizationDTO> toRecord = [](const Json& data) { return OrganizationMapper().fromJson(data); };
    PlatformApiClient client = client_;
    auto requesting = client.request<OrganizationDTO>(OrganizationEndpoints::create(), std::move(args), std::move(toRecord));
    auto response = co_await std::move(requesting);
    co_return std::move(response.data);
}

}  // namespace nuvra
