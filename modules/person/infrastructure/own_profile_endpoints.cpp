#include "modules/person/infrastructure/own_profile_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra {

namespace {
EndpointDescriptor authenticated(const char* path, HttpMethod method) {
    return EndpointDescriptor{QLatin1String(path), method, true, std::nullopt};
}
}  // namespace

EndpointDescriptor OwnProfileEndpoints::profile() { return authenticated(kProfilePath, HttpMethod::get); }
EndpointDescriptor OwnProfileEndpoints::updateProfile() { return authenticated(kProfilePath, HttpMethod::patch); }
EndpointDescriptor OwnProfileEndpoints::uploadAvatar() { return authenticated(kAvatarPath, HttpMethod::post); }

QString OwnProfileEndpoints::revokeDevicePath(const QString& deviceId) {
    return QLatin1String(kDevicesPath) + ApiPath::segment(deviceId) + QStringLiteral("/revoke/");
}

}  // namespace nuvra
