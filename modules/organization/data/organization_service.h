#pragma once

#include "modules/organization/data/organization_repositories.h"

namespace nuvra {

// What the organization screens read and write: departments, units, the
// tree and the creation of an organization. One per screen, no cache.
class OrganizationService {
public:
    explicit OrganizationService(PlatformApiClient client = PlatformApiClient());

    QCoro::Task<std::vector<DepartmentDTO>> getDepartments() const;
    QCoro::Task<std::vector<UnitDTO>> getUnits() const;
    QCoro::Task<OrgNodeDTO> getTree() const;
    QCoro::Task<OrganizationDTO> createOrganization(CreateOrganizationCommand command) const;

private:
    ApiDepartmentReadRepository departments_;
    ApiUnitReadRepository units_;
    ApiOrgTreeReadRepository tree_;
    ApiOrganizationWriteRepository writes_;
};

}  // namespace nuvra
