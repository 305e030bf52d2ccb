#pragma once

#include "platform/network/endpoint_descriptor.h"

namespace nuvra {

// The signed-in user's own profile and sign-in security, all authenticated.
namespace OwnProfileEndpoints {
inline constexpr char kProfilePath[] = "/api/v1/people/me/profile/";
inline constexpr char kAvatarPath[] = "/api/v1/people/me/avatar/";
inline constexpr char kDevicesPath[] = "/api/v1/organizations/identity/devices/";
inline constexpr char kChangePasswordPath[] = "/api/v1/organizations/identity/change_password/";
EndpointDescriptor profile();
EndpointDescriptor updateProfile();
EndpointDescriptor uploadAvatar();
QString revokeDevicePath(const QString& deviceId);
}  // namespace OwnProfileEndpoints

}  // namespace nuvra
