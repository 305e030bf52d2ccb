#pragma once

#include "modules/facilities/models/facility_org_node_records.h"
#include "platform/network/pagination.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra {

// Reads and writes a facility's organizational units. Every record is read strictly:
// one unit of the wrong shape fails the whole call.
class FacilityOrgNodeApiClient {
public:
    explicit FacilityOrgNodeApiClient(PlatformApiClient client) : client_(std::move(client)) {}

    QCoro::Task<PaginationResponse<FacilityOrgNodeDTO>> getNodesRegistry(FacilityOrgNodeFilterDTO filter) const;
    QCoro::Task<FacilityOrgNodeTreeResponseDTO> getFacilityTree(QString facilityId, std::optional<bool> isActive) const;
    QCoro::Task<FacilityOrgNodeDTO> createNode(FacilityOrgNodeCreateDTO body) const;
    QCoro::Task<FacilityOrgNodeDTO> updateNode(QString id, FacilityOrgNodeUpdateDTO body) const;
    QCoro::Task<FacilityOrgNodeDTO> moveNode(QString id, FacilityOrgNodeMoveDTO body) const;
    // The answer's body is not read.
    QCoro::Task<> deleteNode(QString id) const;

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
