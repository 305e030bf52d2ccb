#include "modules/identity/authentication/api_authentication_repository.h"

#include "modules/identity/authentication/authentication_messages.h"
#include "modules/identity/google_sign_in/google_desktop_oauth.h"
#include "platform/common/error_text.h"
#include "platform/errors/json_text.h"

namespace nuvra {

namespace auth_endpoints {
EndpointDescriptor health() { return {QStringLiteral("/api/v1/identity/health/"), HttpMethod::get, false}; }
EndpointDescriptor providers() { return {QStringLiteral("/api/v1/identity/providers/"), HttpMethod::get, false}; }
EndpointDescriptor authenticate() { return {QStringLiteral("/api/v1/identity/authenticate/"), HttpMethod::post, false}; }
EndpointDescriptor context() { return {QStringLiteral("/api/v1/identity/context/"), HttpMethod::get, true}; }
}  // namespace auth_endpoints

namespace {

bool isSuccessStatus(int code) { return code >= 200 && code <= 299; }

bool statusIs(const Json& data, const char* expected) {
    const Json* status = findMember(data, "status");
    return status != nullptr && status->is_string() && status->get_ref<const std::string&>() == expected;
}

std::optional<QString> optionalText(const Json& data, std::string_view key) {
    if (const Json* member = findMember(data, key)) return jsonTextForm(*member);
    return std::nullopt;
}

int expiryOf(const Json& data) {
    const Json* member = findMember(data, "expires_in");
    if (member == nullptr) return kDefaultAccessTokenLifetimeSeconds;
    bool ok = false;
    const int seconds = jsonTextForm(*member).trimmed().toInt(&ok);
    return ok ? seconds : kDefaultAccessTokenLifetimeSeconds;
}

// The member as an object, none when absent; anything else is unreadable.
std::optional<Json> objectMember(const Json& data, std::string_view key) {
    const Json* member = findMember(data, key);
    if (member == nullptr) return std::nullopt;
    if (!member->is_object()) throw AuthenticationPayloadError("authentication answer member is not an object");
    return *member;
}

std::optional<AuthenticatedPerson> personOf(const Json& data, std::initializer_list<std::string_view> keys) {
    for (const auto key : keys) {
        const Json* member = findMember(data, key);
        if (member != nullptr && member->is_object()) return AuthenticatedPerson::fromJson(*member);
    }
    return std::nullopt;
}

}  // namespace

ApiAuthenticationRepository::ApiAuthenticationRepository(PlatformApiClient client, GoogleIdTokenSource googleIdToken)
    : client_(std::move(client)), googleIdToken_(std::move(googleIdToken)) {
    if (!googleIdToken_) googleIdToken_ = google::requestGoogleIdToken;
}

QCoro::Task<bool> ApiAuthenticationRepository::checkHealth() {
    try {
        const ApiResponse<Json> response = co_await client_.request(auth_endpoints::health());
        co_return isSuccessStatus(response.statusCode) && statusIs(response.data, "UP");
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<QList<OAuthProviderInfo>> ApiAuthenticationRepository::fetchProviders() {
    QList<OAuthProviderInfo> providers;
    try {
        const ApiResponse<Json> response = co_await client_.request(auth_endpoints::providers());
        const Json* list = findMember(response.data, "providers");
        if (list != nullptr && list->is_array()) {
            for (const Json& entry : *list) providers.append(OAuthProviderInfo::fromJson(entry));
        }
    } catch (...) {
        providers.clear();
    }
    co_return providers;
}

QCoro::Task<AuthenticationResult> ApiAuthenticationRepository::restoreSession() {
    try {
        const ApiResponse<Json> response = co_await client_.request(auth_endpoints::context());
        const Json& data = response.data;
        if (!isSuccessStatus(response.statusCode) || !statusIs(data, "SUCCESS")) {
            co_return AuthenticationResult::failure(auth_messages::kSessionInvalid);
        }
        std::optional<Json> account = objectMember(data, "user");
        if (!account) account = objectMember(data, "active_user");
        if (!account) co_return AuthenticationResult::failure(auth_messages::kSessionInvalid);
        AuthenticatedUser user = AuthenticatedUser::fromJson(*account);
        QString sessionId = optionalText(data, "request_id")
                                .value_or(optionalText(data, "active_session_id").value_or(QStringLiteral("SESSION-HYDRATED")));
        co_return AuthenticationResult::success(std::move(user), personOf(data, {"person", "active_person"}),
                                                std::move(sessionId), std::nullopt, std::nullopt);
    } catch (...) {
        co_return AuthenticationResult::failure(auth_messages::kSessionNotRestored);
    }
}

QCoro::Task<AuthenticationResult> ApiAuthenticationRepository::authenticate(Json body, Wording wording) {
    RequestArgs args;
    args.data = std::move(body);
    std::optional<AuthenticationResult> result;
    try {
        const ApiResponse<Json> response = co_await client_.request(auth_endpoints::authenticate(), std::move(args));
        const Json& data = response.data;
        if (!data.is_object()) throw AuthenticationPayloadError("authentication answer is not an object");
        if (isSuccessStatus(response.statusCode) && statusIs(data, "SUCCESS")) {
            const std::optional<Json> account = objectMember(data, "user");
            const Json* id = account ? findMember(*account, "id") : nullptr;
            if (id == nullptr || jsonTextForm(*id).isEmpty()) {
                result = AuthenticationResult::failure(wording.noUsableUser);
            } else {
                result = AuthenticationResult::success(AuthenticatedUser::fromJson(*account), personOf(data, {"person"}),
                                                       optionalText(data, "session_id"), optionalText(data, "access_token"),
                                                       optionalText(data, "refresh_token"), expiryOf(data));
            }
        } else {
            result = AuthenticationResult::failure(optionalText(data, "error").value_or(wording.noErrorGiven));
        }
    } catch (const NuvraApiException& error) {
        result = AuthenticationResult::failure(mapApiErrorToUserMessage(error));
    } catch (...) {
        result = AuthenticationResult::failure(wording.otherFailure);
    }
    co_return std::move(*result);
}

QCoro::Task<AuthenticationResult> ApiAuthenticationRepository::authenticateEmail(EmailAuthenticationRequest request) {
    Json body{{"provider", "EMAIL"},
              {"action", request.isRegistration ? "register" : "login"},
              {"email", toStdString(request.email)},
              {"credential", toStdString(request.password)},
              {"password", toStdString(request.password)}};
    if (request.isRegistration) {
        const std::pair<const char*, const std::optional<QString>*> names[] = {{"first_name", &request.firstName},
                                                                               {"second_name", &request.secondName},
                                                                               {"third_name", &request.thirdName},
                                                                               {"surname", &request.surname},
                                                                               {"phone", &request.phone}};
        for (const auto& [key, value] : names) {
            if (*value) body[key] = toStdString(**value);
        }
    }
    body["session_mode"] = toStdString(request.sessionModeName);
    // Named first: GCC 12 destroys a braced temporary inside a co_await expression twice.
    Wording wording{auth_messages::kMissingAccountId, auth_messages::kAuthenticationFailed, auth_messages::kInvalidCredentials};
    AuthenticationResult result = co_await authenticate(std::move(body), std::move(wording));
    co_return result;
}

QCoro::Task<AuthenticationResult> ApiAuthenticationRepository::authenticateOAuth(QString providerCode, QString providerClientId,
                                                                                 QString sessionModeName) {
    if (providerCode.toUpper() != QLatin1String("GOOGLE")) {
        co_return AuthenticationResult::failure(auth_messages::kProviderUnavailable);
    }
    // The flow runs with the deployment's own client id; the server's only
    // tells that Google is set up there.
    if (providerClientId.isEmpty()) co_return AuthenticationResult::failure(auth_messages::kGoogleNotConfigured);

    std::optional<QString> idToken;
    std::optional<QString> flowFailure;
    try {
        idToken = co_await googleIdToken_();
    } catch (const std::exception& error) {
        flowFailure = withoutExceptionPrefix(errorText(error));
    } catch (...) {
        flowFailure = QStringLiteral("Unknown error");
    }
    if (flowFailure) co_return AuthenticationResult::failure(auth_messages::externalProviderUnreachable(*flowFailure));
    if (!idToken) co_return AuthenticationResult::failure(auth_messages::kSignInCancelled);

    Json body{{"provider", "GOOGLE"}, {"credential", toStdString(*idToken)}, {"session_mode", toStdString(sessionModeName)}};
    Wording wording{auth_messages::kExternalIdentityRejected, auth_messages::kProviderUnavailable,
                    auth_messages::kExternalProviderUnreachable};
    AuthenticationResult result = co_await authenticate(std::move(body), std::move(wording));
    co_return result;
}

}  // namespace nuvra
