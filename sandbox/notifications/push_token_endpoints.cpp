/*
 * Registers and removes the devices that make push available to a person. Both requests name the
 * device by device_id in a JSON body and answer 204 without content. The preference endpoints
 * count the rows kept here to decide whether PUSH can be offered.
 */
#include "sandbox/notifications/notification_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/notifications/notification_scope.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/server_call.h"

namespace nuvra::sandbox::notifications {
namespace {

constexpr char kPushTokenPath[] = "/api/v1/identity/devices/push-token/";

QString requireDeviceId(const SandboxRequest& request) {
    const Json body = request.jsonObjectBody();
    const auto it = body.find("device_id");
    // The type is tested before get, which throws on a value that is not text. An absent id, the
    // number 7 and "  " all end up empty and give the same 400.
    const QString id = it != body.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()).trimmed() : QString();
    if (id.isEmpty()) throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("device_id is required."));
    return id;
}

// One row per person and device: registering again moves the device to the
// caller's current tenant.
HttpReply registerDevice(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const QString deviceId = requireDeviceId(request);
    // An insert alone would hit the primary key when repeated under the same tenant and would
    // leave a second row under another one. The transaction keeps the delete and the insert
    // together.
    server.database().transaction([&] {
        server.database().run("DELETE FROM push_devices WHERE user_id = ? AND device_id = ?", {caller.user.id, deviceId});
        server.database().run("INSERT INTO push_devices (user_id, tenant, device_id) VALUES (?, ?, ?)",
                              {caller.user.id, caller.tenant, deviceId});
    });
    return HttpReply::empty(204);
}

HttpReply unregisterDevice(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const QString deviceId = requireDeviceId(request);
    // The tenant is not part of the condition, so a device registered under another tenant is
    // removed too. Deleting no row still answers 204.
    server.database().run("DELETE FROM push_devices WHERE user_id = ? AND device_id = ?", {caller.user.id, deviceId});
    return HttpReply::empty(204);
}

}  // namespace

void registerPushTokenEndpoints(SandboxServer& server) {
    auto& routes = server.routes();
    routes.addHandler(QStringLiteral("PUT"), QString::fromLatin1(kPushTokenPath), notificationScope(),
                      serverCall(server, registerDevice));
    routes.addHandler(QStringLiteral("DELETE"), QString::fromLatin1(kPushTokenPath), notificationScope(),
                      serverCall(server, unregisterDevice));
}

}  // namespace nuvra::sandbox::notifications
