#include "modules/facilities/infrastructure/facility_org_node_api_client.h"

#include "modules/facilities/models/facility_json.h"
#include "platform/network/endpoints/facility_node_endpoints.h"

namespace nuvra {

namespace {

const Json& objectData(const Json& data) {
    if (!data.is_object()) throw FacilityRecordError(QStringLiteral("The answer is not a JSON object."));
    return data;
}

}  // namespace

QCoro::Task<PaginationResponse<FacilityOrgNodeDTO>> FacilityOrgNodeApiClient::getNodesRegistry(
    FacilityOrgNodeFilterDTO filter) const {
    PlatformApiClient api = client_;
    auto requesting = api.request<Json>(FacilityNodeEndpoints::registry(filter.toQueryParams()));
    ApiResponse<Json> response = co_await std::move(requesting);
    co_return PaginationResponse<FacilityOrgNodeDTO>::fromJson(objectData(response.data), &FacilityOrgNodeDTO::fromJson);
}

QCoro::Task<FacilityOrgNodeTreeResponseDTO> FacilityOrgNodeApiClient::getFacilityTree(QString facilityId,
                                                                                      std::optional<bool> isActive) const {
    ApiQuery query;
    query.add(QStringLiteral("facility_id"), facilityId);
    if (isActive) query.add(QStringLiteral("is_active"), *isActive);
    PlatformApiClient api = client_;
    auto requesting = api.request<Json>(FacilityNodeEndpoints::tree(query));
    ApiResponse<Json> response = co_await std::move(requesting);
    co_return FacilityOrgNodeTreeResponseDTO::fromJson(objectData(response.data));
}

}  // namespace nuvra
