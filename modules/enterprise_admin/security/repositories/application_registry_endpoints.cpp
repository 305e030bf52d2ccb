#include "modules/enterprise_admin/security/repositories/application_registry_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra::OrganizationEndpoints {

namespace {

const QString kBase = QStringLiteral("/api/v1/organizations/applications/");

EndpointDescriptor fixed(const char* suffix, HttpMethod method = HttpMethod::get) {
    return EndpointDescriptor{kBase + QLatin1String(suffix), method, true, std::nullopt};
}

EndpointDescriptor ofApplication(const QString& id, const char* suffix, HttpMethod method) {
    return EndpointDescriptor{kBase + ApiPath::segment(id) + QLatin1String(suffix), method, true, std::nullopt};
}

}  // namespace

EndpointDescriptor applications() { return fixed(""); }
EndpointDescriptor applicationSummary() { return fixed("summary/"); }
EndpointDescriptor applicationCatalog() { return fixed("catalog/"); }
EndpointDescriptor applicationStudioCatalog() { return fixed("studio-catalog/"); }
EndpointDescriptor registerFromCatalog() { return fixed("register-from-catalog/", HttpMethod::post); }
EndpointDescriptor registerFromStudio() { return fixed("register-from-studio/", HttpMethod::post); }
EndpointDescriptor applicationDetails(const QString& id) { return ofApplication(id, "/details/", HttpMethod::get); }
EndpointDescriptor applicationActivate(const QString& id) { return ofApplication(id, "/activate/", HttpMethod::post); }
EndpointDescriptor applicationSuspend(const QString& id) { return ofApplication(id, "/suspend/", HttpMethod::post); }
EndpointDescriptor applicationDeactivate(const QString& id) { return ofApplication(id, "/deactivate/", HttpMethod::post); }
EndpointDescriptor applicationEnable(const QString& id) { return ofApplication(id, "/enable/", HttpMethod::post); }
EndpointDescriptor applicationDisable(const QString& id) { return ofApplication(id, "/disable/", HttpMethod::post); }
EndpointDescriptor applicationUnregister(const QString& id) { return ofApplication(id, "/", HttpMethod::delete_); }

}  // namespace nuvra::OrganizationEndpoints
