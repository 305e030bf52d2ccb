#pragma once

#include "modules/enterprise_admin/security/models/enterprise_role_dto.h"
#include "modules/enterprise_admin/security/models/role_records.h"
#include "platform/network/base_read_repository.h"
#include "platform/network/pagination.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra {

// The paged role catalog and its summary, through envelope calls.
class SecurityRoleCatalogReadRepository final : public BaseReadRepository<EnterpriseRoleDTO> {
public:
    explicit SecurityRoleCatalogReadRepository(PlatformApiClient client = PlatformApiClient());

    QCoro::Task<PaginationResponse<EnterpriseRoleDTO>> fetchRolesPaginated(qint64 page, qint64 pageSize,
                                                                           std::optional<bool> isActive,
                                                                           std::optional<bool> isSystem,
                                                                           std::optional<QString> search);
    QCoro::Task<RoleSummaryDTO> fetchRoleSummary();

    // The summary source of the unwrapped data: its "data" object, else itself.
    static RoleSummaryDTO readRoleSummary(const Json& data);

protected:
    EndpointDescriptor listEndpoint() const override;
};

}  // namespace nuvra
