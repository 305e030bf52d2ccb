/*
 * Passes the device and password calls on to an identity security repository held by value and
 * returns its tasks unchanged.
 */
#pragma once

#include "modules/person/infrastructure/api_identity_security_repository.h"

namespace nuvra {

// The device and password calls of the profile settings screen.
class UserSecurityService {
public:
    explicit UserSecurityService(ApiIdentitySecurityRepository repository = ApiIdentitySecurityRepository())
        : repository_(std::move(repository)) {}

    // An empty optional is distinct from an empty list, so callers must test the optional before
    // reading the devices.
    QCoro::Task<std::optional<std::vector<PlatformDeviceDTO>>> fetchDevices() { return repository_.fetchUserDevices(); }
    QCoro::Task<bool> revokeDevice(QString deviceId) { return repository_.revokeUserDevice(std::move(deviceId)); }
    QCoro::Task<bool> changePassword(QString oldPassword, QString newPassword) {
        return repository_.changePassword(std::move(oldPassword), std::move(newPassword));
    }

private:
    ApiIdentitySecurityRepository repository_;
};

}  // namespace nuvra
