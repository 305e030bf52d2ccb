#include "modules/facilities/infrastructure/facility_org_node_api_client.h"

#include "modules/facilities/models/facility_json.h"
#include "platform/network/endpoints/facility_node_endpoints.h"

namespace nuvra {

namespace {

using facility_json::objectData;

// Sends `body` and reads the answer as one unit.
QCoro::Task<FacilityOrgNodeDTO> sendForNode(PlatformApiClient api, EndpointDescriptor endpoint, Json body) {
    RequestArgs args;
    args.data = std::move(body);
    auto requesting = api.request<Json>(std::move(endpoint), std::move(args));
    ApiResponse<Json> response = co_await std::move(requesting);
    co_return FacilityOrgNodeDTO::fromJson(objectData(response.data));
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

QCoro::Task<FacilityOrgNodeDTO> FacilityOrgNodeApiClient::createNode(FacilityOrgNodeCreateDTO body) const {
    return sendForNode(client_, FacilityNodeEndpoints::create(), body.toJson());
}

QCoro::Task<FacilityOrgNodeDTO> FacilityOrgNodeApiClient::updateNode(QString id, FacilityOrgNodeUpdateDTO body) const {
    return sendForNode(client_, FacilityNodeEndpoints::update(id), body.toJson());
}

QCoro::Task<FacilityOrgNodeDTO> FacilityOrgNodeApiClient::moveNode(QString id, FacilityOrgNodeMoveDTO body) const {
    return sendForNode(client_, FacilityNodeEndpoints::move(id), body.toJson());
}

QCoro::Task<> FacilityOrgNodeApiClient::deleteNode(QString id) const {
    PlatformApiClient api = client_;
    auto requesting = api.request<Json>(FacilityNodeEndpoints::remove(id));
    co_await std::move(requesting);
}

}  // namespace nuvra
