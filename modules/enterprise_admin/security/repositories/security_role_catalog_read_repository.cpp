/*
 * Reads the role list page by page through the base repository and the role summary through a
 * request of its own. Both go to the roles path, the summary one level below it, and only filters
 * that were given are added to the list query.
 */
#include "modules/enterprise_admin/security/repositories/security_role_catalog_read_repository.h"

#include "modules/enterprise_admin/security/repositories/security_paths.h"

namespace nuvra {

SecurityRoleCatalogReadRepository::SecurityRoleCatalogReadRepository(PlatformApiClient client)
    : BaseReadRepository<EnterpriseRoleDTO>(std::make_shared<SecurityRoleCatalogDtoMapper>(), std::move(client)) {}

EndpointDescriptor SecurityRoleCatalogReadRepository::listEndpoint() const {
    return EndpointDescriptor{security_paths::roles, HttpMethod::get, true, std::nullopt};
}

QCoro::Task<PaginationResponse<EnterpriseRoleDTO>> SecurityRoleCatalogReadRepository::fetchRolesPaginated(
    qint64 page, qint64 pageSize, std::optional<bool> isActive, std::optional<bool> isSystem, std::optional<QString> search) {
    QueryParameters filters;
    if (search && !search->isEmpty()) filters.set(QStringLiteral("search"), toStdString(*search));
    // An unset flag adds no filter, while false is a real choice: it sends is_system=false.
    if (isSystem) filters.set(QStringLiteral("is_system"), *isSystem ? "true" : "false");
    // The activity flag travels as a status word, so true becomes status=ACTIVE and not a boolean.
    if (isActive) filters.set(QStringLiteral("status"), *isActive ? "ACTIVE" : "INACTIVE");
    auto paging = paginate(std::move(filters), PaginationRequest{page, pageSize});
    PaginationResponse<EnterpriseRoleDTO> result = co_await std::move(paging);
    co_return result;
}

QCoro::Task<RoleSummaryDTO> SecurityRoleCatalogReadRepository::fetchRoleSummary() {
    const EndpointDescriptor endpoint{security_paths::roles + QStringLiteral("summary/"), HttpMethod::get, true, std::nullopt};
    PlatformApiClient api = client();
    auto requesting = api.request<RoleSummaryDTO>(endpoint, {}, &SecurityRoleCatalogReadRepository::readRoleSummary);
    ApiResponse<RoleSummaryDTO> response = co_await std::move(requesting);
    co_return response.data;
}

RoleSummaryDTO SecurityRoleCatalogReadRepository::readRoleSummary(const Json& data) {
    if (!data.is_object()) return RoleSummaryDTO{};
    // Accepts both {"data": {"total": 5}} and {"total": 5}. If "data" is missing or not an object,
    // the outer object is read as the summary itself.
    const Json* inner = findMember(data, "data");
    return RoleSummaryDTO::fromJson(inner && inner->is_object() ? *inner : data);
}

}  // namespace nuvra
