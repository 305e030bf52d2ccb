#include "modules/facilities/infrastructure/facility_api_client.h"

#include "modules/facilities/infrastructure/facility_api_endpoints.h"
#include "modules/facilities/models/facility_json.h"

namespace nuvra {

namespace {

using facility_json::objectData;

}  // namespace

QCoro::Task<PaginationResponse<FacilityResultDTO>> FacilityApiClient::listFacilities(FacilityFilterDTO filter) const {
    EndpointDescriptor endpoint{QStringLiteral("/api/v1/facilities/registry/?") + filter.toQueryParams().toString(),
                                HttpMethod::get, true, std::nullopt};
    PlatformApiClient api = client_;
    auto requesting = api.request<Json>(std::move(endpoint));
    ApiResponse<Json> response = co_await std::move(requesting);
    co_return PaginationResponse<FacilityResultDTO>::fromJson(objectData(response.data), &FacilityResultDTO::fromJson);
}

QCoro::Task<FacilityResultDTO> FacilityApiClient::getFacility(QString id) const {
    PlatformApiClient api = client_;
    auto requesting = api.request<Json>(facilities::FacilityEndpoints::details(id));
    ApiResponse<Json> response = co_await std::move(requesting);
    co_return FacilityResultDTO::fromJson(objectData(response.data));
}

}  // namespace nuvra
