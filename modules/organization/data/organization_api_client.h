#pragma once

#include "modules/organization/data/organization_filter.h"
#include "modules/organization/data/organization_result_dto.h"
#include "platform/network/platform_api_client.h"

namespace nuvra {

// Lists and reads organizations (the organization lookup stands on it).
class OrganizationApiClient {
public:
    explicit OrganizationApiClient(PlatformApiClient client = PlatformApiClient()) : client_(std::move(client)) {}

    // The answer must be a page object.
    QCoro::Task<PaginationResponse<OrganizationResultDTO>> listOrganizations(OrganizationFilterDTO filter);
    // The answer must be an object.
    QCoro::Task<OrganizationResultDTO> getOrganization(QString organizationId);

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
