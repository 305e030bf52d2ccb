#include "modules/facilities/infrastructure/facility_api_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra::facilities::FacilityEndpoints {

EndpointDescriptor details(const QString& id) {
    return EndpointDescriptor{QStringLiteral("/api/v1/facilities/registry/") + ApiPath::segment(id) + u'/', HttpMethod::get, true,
                              std::nullopt};
}

namespace {

QString applicationsPath(const QString& facilityId) {
    return QStringLiteral("/api/v1/organizations/facilities/") + ApiPath::segment(facilityId) + QStringLiteral("/applications/");
}

QString assignmentPath(const QString& facilityId, const QString& applicationCode) {
    return applicationsPath(facilityId) + ApiPath::segment(applicationCode) + u'/';
}

}  // namespace

EndpointDescriptor assignApplication(const QString& facilityId) {
    return EndpointDescriptor{applicationsPath(facilityId), HttpMethod::post, true, std::nullopt};
}

EndpointDescriptor updateApplicationAssignment(const QString& facilityId, const QString& applicationCode) {
    return EndpointDescriptor{assignmentPath(facilityId, applicationCode), HttpMethod::patch, true, std::nullopt};
}

EndpointDescriptor deleteApplicationAssignment(const QString& facilityId, const QString& applicationCode) {
    return EndpointDescriptor{assignmentPath(facilityId, applicationCode), HttpMethod::delete_, true, std::nullopt};
}

}  // namespace nuvra::facilities::FacilityEndpoints
