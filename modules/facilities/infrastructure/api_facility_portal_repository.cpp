/*
 * Carries the public portal calls to the REST client and turns the answers into portal types. Each
 * method builds its arguments, names an endpoint and passes a reader that checks the shape of the
 * answer before mapping it. Callers get only the data of the response. Nothing is caught here, so
 * a failure ends the awaiting call.
 */
#include "modules/facilities/infrastructure/api_facility_portal_repository.h"

#include "platform/network/endpoints/public_portal_endpoints.h"

#include <stdexcept>

namespace nuvra::facilities {

namespace {

// Gives back the same object it was passed, not a copy, so the result is valid only as long as the
// argument.
const Json& requireObject(const Json& data) {
    if (!data.is_object()) throw std::invalid_argument("The answer is not a JSON object.");
    return data;
}

PortalProfileDTO readProfile(const Json& data) { return PortalProfileDTO::fromJson(requireObject(data)); }

std::vector<PortalServicePlacementDTO> readPlacements(const Json& data) {
    std::vector<PortalServicePlacementDTO> out;
    const Json* placements = findMember(requireObject(data), "placements");
    // An answer without placements is a portal with none, so the list is empty. A member that is
    // there but is not a list is an error.
    if (placements == nullptr) return out;
    if (!placements->is_array()) throw std::invalid_argument("The placements are not a list.");
    for (const Json& placement : *placements) {
        // One bad entry rejects the whole answer. A shortened list could be taken for the full set
        // and saved back.
        if (!placement.is_object()) throw std::invalid_argument("A placement is not an object.");
        out.push_back(PortalServicePlacementDTO::fromJson(placement));
    }
    return out;
}

}  // namespace

QCoro::Task<PortalProfileDTO> ApiFacilityPortalRepository::getPortalProfileByFacility(QString facilityId) {
    auto call = client_.request<PortalProfileDTO>(PublicPortalEndpoints::byFacility(facilityId), {}, readProfile);
    co_return (co_await std::move(call)).data;
}

QCoro::Task<std::vector<PortalServicePlacementDTO>> ApiFacilityPortalRepository::getServices(QString portalId) {
    auto call =
        client_.request<std::vector<PortalServicePlacementDTO>>(PublicPortalEndpoints::services(portalId), {}, readPlacements);
    co_return (co_await std::move(call)).data;
}

QCoro::Task<std::vector<PortalServicePlacementDTO>> ApiFacilityPortalRepository::saveServices(
    QString portalId, std::vector<PortalServicePlacementDTO> placements) {
    // Starts as an explicit array so that saving no placements sends [] and not null.
    Json list = Json::array();
    for (const PortalServicePlacementDTO& placement : placements) list.push_back(placement.toJson());
    RequestArgs args;
    args.data = Json{{"placements", list}};
    auto call = client_.request<std::vector<PortalServicePlacementDTO>>(PublicPortalEndpoints::saveServices(portalId),
                                                                        std::move(args), readPlacements);
    co_return (co_await std::move(call)).data;
}

QCoro::Task<PortalProfileDTO> ApiFacilityPortalRepository::saveDraft(QString portalId, PortalProfileDTO profile) {
    RequestArgs args;
    // The whole profile is sent, not just the changed fields. Callers should go on with the
    // returned one, as its content hash is new.
    args.data = profile.toJson();
    auto call = client_.request<PortalProfileDTO>(PublicPortalEndpoints::saveDraft(portalId), std::move(args), readProfile);
    co_return (co_await std::move(call)).data;
}

QCoro::Task<PortalPreviewModel> ApiFacilityPortalRepository::getPreview(QString portalId, PortalPreviewRequest request) {
    RequestArgs args;
    args.queryParameters = QueryParameters{{QStringLiteral("lang"), toStdString(request.language)},
                                           {QStringLiteral("theme"), toStdString(request.theme)},
                                           {QStringLiteral("color_mode"), toStdString(request.colorMode)}};
    // The lambda has no declared return type, so it returns a copy of the object and not a
    // reference into the answer.
    auto call = client_.request<PortalPreviewModel>(PublicPortalEndpoints::preview(portalId), std::move(args),
                                                    [](const Json& data) { return requireObject(data); });
    co_return (co_await std::move(call)).data;
}

}  // namespace nuvra::facilities
