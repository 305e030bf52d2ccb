#pragma once

#include "platform/network/endpoint_descriptor.h"
#include "platform/network/platform_api_client.h"
#include "platform/notifications/push/push_token_source.h"

#include <QCoro/QCoroTask>

namespace nuvra {

inline constexpr char kPushTokenPath[] = "/api/v1/identity/devices/push-token/";

// The back end's record of which device may receive a person's pushes. The
// answers are not read; failures reach the caller as NuvraApiException.
class ApiPushTokenGateway {
public:
    explicit ApiPushTokenGateway(PlatformApiClient client = PlatformApiClient());

    QCoro::Task<> registerToken(QString deviceId, PushDeviceInfo device, QString token);
    QCoro::Task<> unregister(QString deviceId);

    // The registration body, keys in the order the back end documents.
    static Json registrationBody(const QString& deviceId, const PushDeviceInfo& device, const QString& token);

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
