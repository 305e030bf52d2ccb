#include "modules/organization/data/organization_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra {

namespace {

const QString kOrganizations = QStringLiteral("/api/v1/organizations/organizations/");

EndpointDescriptor authenticated(QString path, HttpMethod method = HttpMethod::get) {
    return EndpointDescriptor{std::move(path), method, true, std::nullopt};
}

}  // namespace

EndpointDescriptor OrganizationEndpoints::list() { return authenticated(kOrganizations); }

EndpointDescriptor OrganizationEndpoints::create() { return authenticated(kOrganizations, HttpMethod::post); }

EndpointDescriptor OrganizationEndpoints::details(const QString& organizationId) {
    return authenticated(kOrganizations + ApiPath::segment(organizationId) + QLatin1Char('/'));
}

EndpointDescriptor OrganizationEndpoints::tree() { return authenticated(QStringLiteral("/api/v1/organizations/tree/")); }

EndpointDescriptor DepartmentEndpoints::list() { return authenticated(QStringLiteral("/api/v1/organizations/units/")); }

}  // namespace nuvra
