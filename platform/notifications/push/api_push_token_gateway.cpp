/*
 * Turns the registration and removal of a device's push token into PUT and DELETE requests on one
 * path. Both build a JSON body, await the client and drop its answer, so a normal return is the
 * sign of success.
 */
#include "platform/notifications/push/api_push_token_gateway.h"

namespace nuvra {

namespace {

EndpointDescriptor pushTokenEndpoint(HttpMethod method) {
    return EndpointDescriptor{QString::fromLatin1(kPushTokenPath), method, true, std::nullopt};
}

}  // namespace

ApiPushTokenGateway::ApiPushTokenGateway(PlatformApiClient client) : client_(std::move(client)) {}

// The order of these assignments is the order of the keys sent. A registrar test compares the body
// byte for byte, so moving a line breaks it.
Json ApiPushTokenGateway::registrationBody(const QString& deviceId, const PushDeviceInfo& device, const QString& token) {
    Json body = Json::object();
    body["device_id"] = deviceId.toStdString();
    body["push_token"] = token.toStdString();
    body["device_name"] = device.deviceName.toStdString();
    body["device_type"] = device.deviceType.toStdString();
    body["platform_os"] = device.platformOs.toStdString();
    body["app_version"] = device.appVersion.toStdString();
    return body;
}

// The arguments are taken by value so that the coroutine owns them while it is suspended.
QCoro::Task<> ApiPushTokenGateway::registerToken(QString deviceId, PushDeviceInfo device, QString token) {
    RequestArgs args;
    args.data = registrationBody(deviceId, device, token);
    auto sending = client_.request(pushTokenEndpoint(HttpMethod::put), std::move(args));
    co_await std::move(sending);
}

QCoro::Task<> ApiPushTokenGateway::unregister(QString deviceId) {
    RequestArgs args;
    // Names the device alone; the token is not needed to remove the record.
    args.data = Json{{"device_id", deviceId.toStdString()}};
    auto sending = client_.request(pushTokenEndpoint(HttpMethod::delete_), std::move(args));
    co_await std::move(sending);
}

}  // namespace nuvra
