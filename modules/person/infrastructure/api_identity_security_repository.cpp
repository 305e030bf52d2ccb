/*
 * Sends the session and password requests through one shared helper, fetchRaw(), and judges the
 * raw answers here. The list call looks for a devices array, while the two commands go through
 * succeeded(). Exceptions stop at each public method and become none or false, so callers have
 * only the result to check.
 */
#include "modules/person/infrastructure/api_identity_security_repository.h"

#include "modules/person/infrastructure/own_profile_endpoints.h"
#include "platform/network/http_client.h"
#include "platform/network/http_response.h"

namespace nuvra {

namespace {
// Takes its arguments by value because a coroutine may outlive the caller's temporaries; the
// copies live in its frame.
QCoro::Task<HttpResponse> fetchRaw(PlatformApiClient client, QString method, QString path, std::optional<Json> body) {
    RequestOptions options;
    options.method = std::move(method);
    options.path = std::move(path);
    // Without a body no content type is set either.
    if (body) {
        options.setBody(std::move(*body));
        options.contentType = QStringLiteral("application/json");
    }
    // Keeps the transport alive while the request is suspended, even if its other owners let go
    // meanwhile.
    const std::shared_ptr<HttpClient> http = client.httpClient().shared_from_this();
    auto fetching = http->fetch(std::move(options));
    co_return co_await std::move(fetching);
}

// Exactly status 200 with "status": "SUCCESS".
bool succeeded(const HttpResponse& response) {
    // Both parts must hold: a 201 with "SUCCESS" counts as failure, and so does a 200 with another
    // status text.
    return response.statusCode == 200 && readString(response.data, "status") == QLatin1String("SUCCESS");
}
}  // namespace

ApiIdentitySecurityRepository::ApiIdentitySecurityRepository(PlatformApiClient client) : client_(std::move(client)) {}

QCoro::Task<std::optional<std::vector<PlatformDeviceDTO>>> ApiIdentitySecurityRepository::fetchUserDevices() {
    try {
        auto fetching = fetchRaw(client_, QStringLiteral("GET"), QLatin1String(OwnProfileEndpoints::kDevicesPath), std::nullopt);
        const HttpResponse response = co_await std::move(fetching);
        const Json* devices = findMember(response.data, "devices");
        // An empty array passes and gives an empty list, which differs from none.
        if (!devices || !devices->is_array()) co_return std::nullopt;
        std::vector<PlatformDeviceDTO> result;
        for (const Json& entry : *devices) {
            // One entry that is not an object voids the whole list, so a partial list is never
            // returned.
            if (!entry.is_object()) co_return std::nullopt;
            result.push_back(PlatformDeviceDTO::fromJson(entry));
        }
        co_return result;
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<bool> ApiIdentitySecurityRepository::revokeUserDevice(QString deviceId) {
    try {
        auto fetching = fetchRaw(client_, QStringLiteral("POST"), OwnProfileEndpoints::revokeDevicePath(deviceId), std::nullopt);
        const HttpResponse response = co_await std::move(fetching);
        // False therefore means either a refusal or a request that did not complete.
        co_return succeeded(response);
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<bool> ApiIdentitySecurityRepository::changePassword(QString oldPassword, QString newPassword) {
    try {
        Json body{{"old_password", toStdString(oldPassword)}, {"new_password", toStdString(newPassword)}};
        auto fetching =
            fetchRaw(client_, QStringLiteral("POST"), QLatin1String(OwnProfileEndpoints::kChangePasswordPath), std::move(body));
        const HttpResponse response = co_await std::move(fetching);
        co_return succeeded(response);
    } catch (...) {
        co_return false;
    }
}

}  // namespace nuvra
