#pragma once

#include "modules/facilities/models/facility_org_node_records.h"
#include "platform/network/pagination.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra {

// Reads a facility's organizational units. Every record is read strictly:
// one unit of the wrong shape fails the whole call.
class FacilityOrgNodeApiClient {
public:
    explicit FacilityOrgNodeApiClient(PlatformApiClient client) : client_(std::move(client)) {}

    QCoro::Task<PaginationResponse<FacilityOrgNodeDTO>> getNodesRegistry(FacilityOrgNodeFilterDTO filter) const;
    QCoro::Task<FacilityOrgNodeTreeResponseDTO> getFacilityTree(QString facilityId, std::optional<bool> isActive) const;

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
