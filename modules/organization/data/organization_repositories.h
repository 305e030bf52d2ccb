#pragma once

#include "modules/organization/data/create_organization_command.h"
#include "modules/organization/data/structure_records.h"

#include <memory>

namespace nuvra {

// Departments and units answer a page object or a bare list; anything else
// is an empty page.
template <typename T>
PaginationResponse<T> readStructurePage(const Json& data, const BaseDtoMapper<T>& mapper) {
    const ItemReader<T> readItem = [&mapper](const Json& item) { return mapper.fromJson(item); };
    if (data.is_object()) return PaginationResponse<T>::fromJson(data, readItem);
    PaginationResponse<T> page;
    page.pageSize = 10;
    page.totalPages = 1;
    if (!data.is_array()) return page;
    for (const Json& item : data) page.items.push_back(readItem(item));
    page.totalCount = qint64(page.items.size());
    return page;
}

// One structure list read through its strict mapper. The answer is mapped
// by a mapper of its own, so a repository may go while its call runs.
template <typename T, typename Mapper>
class ApiStructureListRepository : public BaseReadRepository<T> {
public:
    explicit ApiStructureListRepository(PlatformApiClient client)
        : BaseReadRepository<T>(std::make_shared<Mapper>(), std::move(client)) {}

protected:
    QCoro::Task<PaginationResponse<T>> fetchList() const {
        ResponseMapper<PaginationResponse<T>> toPage = [](const Json& data) { return readStructurePage(data, Mapper()); };
        PlatformApiClient client = this->client();
        auto requesting = client.template request<PaginationResponse<T>>(this->listEndpoint(), {}, std::move(toPage));
        auto response = co_await std::move(requesting);
        co_return std::move(response.data);
    }
};

class ApiDepartmentReadRepository final : public ApiStructureListRepository<DepartmentDTO, DepartmentMapper> {
public:
    explicit ApiDepartmentReadRepository(PlatformApiClient client = PlatformApiClient());
    QCoro::Task<PaginationResponse<DepartmentDTO>> fetchDepartments() const { return fetchList(); }

protected:
    EndpointDescriptor listEndpoint() const override;
};

class ApiUnitReadRepository final : public ApiStructureListRepository<UnitDTO, UnitMapper> {
public:
    explicit ApiUnitReadRepository(PlatformApiClient client = PlatformApiClient());
    QCoro::Task<PaginationResponse<UnitDTO>> fetchUnits() const { return fetchList(); }

protected:
    EndpointDescriptor listEndpoint() const override;
};

class ApiOrgTreeReadRepository final : public BaseReadRepository<OrgNodeDTO> {
public:
    explicit ApiOrgTreeReadRepository(PlatformApiClient client = PlatformApiClient());
    QCoro::Task<OrgNodeDTO> fetchOrgTree() const;

protected:
    EndpointDescriptor listEndpoint() const override;
};

class ApiOrganizationWriteRepository final {
public:
    explicit ApiOrganizationWriteRepository(PlatformApiClient client = PlatformApiClient()) : client_(std::move(client)) {}
    QCoro::Task<OrganizationDTO> createOrganization(CreateOrganizationCommand command) const;

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
