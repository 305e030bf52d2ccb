/*
 * Builds endpoint descriptors for the applications registry by appending to one base path that
 * ends in a slash.
 */
#include "modules/enterprise_admin/security/repositories/application_registry_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra::OrganizationEndpoints {

namespace {

const QString kBase = QStringLiteral("/api/v1/organizations/applications/");

}  // namespace

EndpointDescriptor applicationsPath(const char* suffix, HttpMethod method) {
    return EndpointDescriptor{kBase + QLatin1String(suffix), method, true, std::nullopt};
}

// The action brings its own leading slash: id 42 with "/activate/" ends in
// "applications/42/activate/".
EndpointDescriptor applicationPath(const QString& id, const char* action, HttpMethod method) {
    return EndpointDescriptor{kBase + ApiPath::segment(id) + QLatin1String(action), method, true, std::nullopt};
}

}  // namespace nuvra::OrganizationEndpoints
