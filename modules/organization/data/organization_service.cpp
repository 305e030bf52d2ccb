/*
 * Forwards each call to one of four repositories built on the same client. The two list reads
 * await a page and keep only its items, while the tree read and the creation hand back the
 * repository's task as it is.
 */
#include "modules/organization/data/organization_service.h"

namespace nuvra {

OrganizationService::OrganizationService(PlatformApiClient client)
    : departments_(client), units_(client), tree_(client), writes_(client) {}

QCoro::Task<std::vector<DepartmentDTO>> OrganizationService::getDepartments() const {
    auto fetching = departments_.fetchDepartments();
    auto page = co_await std::move(fetching);
    // A member of a local is not moved implicitly, so without std::move the whole list would be
    // copied.
    co_return std::move(page.items);
}

QCoro::Task<std::vector<UnitDTO>> OrganizationService::getUnits() const {
    auto fetching = units_.fetchUnits();
    auto page = co_await std::move(fetching);
    co_return std::move(page.items);
}

QCoro::Task<OrgNodeDTO> OrganizationService::getTree() const { return tree_.fetchOrgTree(); }

QCoro::Task<OrganizationDTO> OrganizationService::createOrganization(CreateOrganizationCommand command) const {
    return writes_.createOrganization(std::move(command));
}

}  // namespace nuvra
