#pragma once

#include "modules/person/infrastructure/platform_device_dto.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra {

// The user's sign-in sessions and password, sent through the client's HTTP
// transport (its headers and interceptors) with the answers read as they come.
class ApiIdentitySecurityRepository {
public:
    explicit ApiIdentitySecurityRepository(PlatformApiClient client = PlatformApiClient());

    // None when the list could not be read, so a failure is not shown as
    // "no devices".
    QCoro::Task<std::optional<std::vector<PlatformDeviceDTO>>> fetchUserDevices();
    QCoro::Task<bool> revokeUserDevice(QString deviceId);
    QCoro::Task<bool> changePassword(QString oldPassword, QString newPassword);

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
