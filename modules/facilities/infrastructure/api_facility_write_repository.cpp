#include "modules/facilities/infrastructure/api_facility_write_repository.h"

#include "platform/network/endpoints/facility_endpoints.h"

namespace nuvra {

Json CreateFacilityCommand::toJson() const {
    Json body = {{"facility_code", toStdString(facilityCode)},
                 {"name", toStdString(name)},
                 {"facility_type_id", toStdString(facilityTypeId)},
                 {"category", toStdString(category)},
                 {"owner", toStdString(owner)}};
    if (organizationId && !organizationId->isEmpty()) body["organization_id"] = toStdString(*organizationId);
    return body;
}

QCoro::Task<FacilityDTO> ApiFacilityWriteRepository::updateFacility(FacilityDTO facility) const {
    Json body = facilityUpdateBody(facility);
    if (body.empty()) co_return facility;
    RequestArgs args;
    args.data = std::move(body);
    PlatformApiClient api = client_;
    auto requesting = api.request<Json>(FacilityEndpoints::update(facility.id), std::move(args));
    ApiResponse<Json> response = co_await std::move(requesting);
    co_return FacilityDTO::fromJson(response.data);
}

QCoro::Task<> ApiFacilityWriteRepository::performBulkAction(QString action, QStringList ids) const {
    Json idList = Json::array();
    for (const QString& id : ids) idList.push_back(toStdString(id));
    RequestArgs args;
    args.data = Json{{"action", toStdString(action)}, {"ids", std::move(idList)}};
    PlatformApiClient api = client_;
    auto requesting = api.request<Json>(FacilityEndpoints::bulkActions(), std::move(args));
    co_await std::move(requesting);
}

QCoro::Task<FacilityDTO> ApiFacilityWriteRepository::createFacility(CreateFacilityCommand command) const {
    RequestArgs args;
    args.data = command.toJson();
    PlatformApiClient api = client_;
    auto requesting = api.request<Json>(FacilityEndpoints::create(), std::move(args));
    ApiResponse<Json> response = co_await std::move(requesting);
    co_return FacilityDTO::fromJson(response.data);
}

}  // namespace nuvra
