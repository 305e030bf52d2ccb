/*
 * Pairs an appearance policy path with an HTTP method. Reading and patching share one path helper
 * per scope, so both address the same resource.
 */
#include "modules/enterprise_admin/theme/infrastructure/appearance_policy_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra::AppearancePolicyEndpoints {

namespace {

// For the id "o1" this gives /api/v1/organizations/organizations/o1/appearance-policy/, slash
// included. The id must go through ApiPath::segment, or a "/" inside it would change the route.
QString organizationPath(const QString& id) {
    return QStringLiteral("/api/v1/organizations/organizations/") + ApiPath::segment(id) + QStringLiteral("/appearance-policy/");
}

// Facilities also sit under the /organizations/ prefix.
QString facilityPath(const QString& id) {
    return QStringLiteral("/api/v1/organizations/facilities/") + ApiPath::segment(id) + QStringLiteral("/appearance-policy/");
}

}  // namespace

EndpointDescriptor getOrgPolicy(const QString& organizationId) { return {organizationPath(organizationId), HttpMethod::get}; }
EndpointDescriptor patchOrgPolicy(const QString& organizationId) { return {organizationPath(organizationId), HttpMethod::patch}; }
EndpointDescriptor getFacilityPolicy(const QString& facilityId) { return {facilityPath(facilityId), HttpMethod::get}; }
EndpointDescriptor patchFacilityPolicy(const QString& facilityId) { return {facilityPath(facilityId), HttpMethod::patch}; }

}  // namespace nuvra::AppearancePolicyEndpoints
