/*
 * Builds the descriptors for reading and patching an organization record and for reading the
 * dashboard statistics.
 */
#include "modules/enterprise_admin/management/repositories/enterprise_admin_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra::EnterpriseAdminEndpoints {

namespace {

// Shared by the read and the update, so both address the same record: o1 gives
// "/api/v1/organizations/organizations/o1/". The segment call encodes the id and raises
// InvalidPathSegment for an empty one, before any request exists.
QString organizationPath(const QString& organizationId) {
    return QStringLiteral("/api/v1/") + QStringLiteral("organizations") + QStringLiteral("/organizations/") +
           ApiPath::segment(organizationId) + u'/';
}

}  // namespace

EndpointDescriptor organizationDetail(const QString& organizationId) {
    return EndpointDescriptor{organizationPath(organizationId), HttpMethod::get, true, std::nullopt};
}

EndpointDescriptor organizationUpdate(const QString& organizationId) {
    return EndpointDescriptor{organizationPath(organizationId), HttpMethod::patch, true, std::nullopt};
}

EndpointDescriptor dashboardStats() {
    return EndpointDescriptor{QStringLiteral("/api/v1/organizations/dashboard-stats/"), HttpMethod::get, true, std::nullopt};
}

}  // namespace nuvra::EnterpriseAdminEndpoints
