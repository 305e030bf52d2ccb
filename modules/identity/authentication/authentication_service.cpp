/*
 * Runs the sign-in calls against a repository and passes each session obtained to a hand-over
 * function, by default the platform identity runtime. E-mail login, registration and provider
 * sign-in all end in the private handOver, which checks the result, hands the tokens over and then
 * syncs the web session. Restoring a session skips the hand-over and only syncs. The coroutines
 * use members after they resume, so the service must outlive every task it has started.
 */
#include "modules/identity/authentication/authentication_service.h"

#include "modules/identity/authentication/api_authentication_repository.h"
#include "modules/identity/authentication/authentication_messages.h"
#include "platform/identity/platform_identity_runtime.h"

namespace nuvra {

namespace {

// The runtime is looked up on each call, not when the service is built. The lambda captures
// nothing, so its coroutine has no captured state that could go away while it is suspended; the
// arguments are held by value.
SessionHandOver identityRuntimeHandOver() {
    return [](QString accessToken, qint64 lifetimeSeconds, QString savedIdentity, std::optional<QString> refreshToken,
              QString sessionModeName, QString userId) -> QCoro::Task<> {
        co_await PlatformIdentityRuntime::instance().establishAuthenticatedSession(
            std::move(accessToken), lifetimeSeconds, std::move(savedIdentity), std::move(refreshToken),
            std::move(sessionModeName), std::move(userId));
    };
}

}  // namespace

AuthenticationService::AuthenticationService() : AuthenticationService(Dependencies{}) {}

// Each empty dependency is filled in on its own, so a caller can replace the repository and still
// hand sessions to the real runtime. After this both members are set, and the other methods use
// them without a check.
AuthenticationService::AuthenticationService(Dependencies dependencies)
    : repository_(std::move(dependencies.repository)), handOver_(std::move(dependencies.handOver)) {
    if (!repository_) repository_ = std::make_shared<ApiAuthenticationRepository>(PlatformApiClient());
    if (!handOver_) handOver_ = identityRuntimeHandOver();
}

QCoro::Task<bool> AuthenticationService::checkConnectivity() { return repository_->checkHealth(); }

QCoro::Task<QList<OAuthProviderInfo>> AuthenticationService::fetchProviders() { return repository_->fetchProviders(); }

// No hand-over happens here, so a restored result needs no access token to count as a success. A
// failed restore is returned without touching the web session.
QCoro::Task<AuthenticationResult> AuthenticationService::restoreSession() {
    AuthenticationResult result = co_await repository_->restoreSession();
    if (result.isSuccess) {
        try {
            co_await webSession_.syncSession();
        } catch (...) {
            // Restoring does not depend on the web page.
        }
    }
    co_return result;
}

// The e-mail is copied into the request because it is needed again after the call, as the identity
// to remember. The password is moved, since only the request needs it.
QCoro::Task<AuthenticationResult> AuthenticationService::login(QString email, QString password, QString sessionModeName) {
    EmailAuthenticationRequest request;
    request.email = email;
    request.password = std::move(password);
    request.sessionModeName = sessionModeName;
    AuthenticationResult result = co_await repository_->authenticateEmail(std::move(request));
    AuthenticationResult handed = co_await handOver(std::move(result), std::move(email), std::move(sessionModeName), false);
    co_return handed;
}

// Uses the same repository call as login; isRegistration and the name fields make the difference.
// The typed e-mail again becomes the identity to remember.
QCoro::Task<AuthenticationResult> AuthenticationService::registerAccount(QString email, QString password, QString firstName,
                                                                         std::optional<QString> secondName,
                                                                         std::optional<QString> thirdName,
                                                                         std::optional<QString> surname,
                                                                         std::optional<QString> phone, QString sessionModeName) {
    EmailAuthenticationRequest request;
    request.email = email;
    request.isRegistration = true;
    request.password = std::move(password);
    request.sessionModeName = sessionModeName;
    request.firstName = std::move(firstName);
    request.secondName = std::move(secondName);
    request.thirdName = std::move(thirdName);
    request.surname = std::move(surname);
    request.phone = std::move(phone);
    AuthenticationResult result = co_await repository_->authenticateEmail(std::move(request));
    AuthenticationResult handed = co_await handOver(std::move(result), std::move(email), std::move(sessionModeName), false);
    co_return handed;
}

QCoro::Task<AuthenticationResult> AuthenticationService::oauthLogin(QString providerCode, QString providerClientId,
                                                                    QString sessionModeName) {
    AuthenticationResult result =
        co_await repository_->authenticateOAuth(std::move(providerCode), std::move(providerClientId), sessionModeName);
    // The person typed no address here, so the identity starts empty and the last argument tells
    // handOver to take it from the account in the answer.
    AuthenticationResult handed = co_await handOver(std::move(result), QString(), std::move(sessionModeName), true);
    co_return handed;
}

// The common end of the three sign-in methods. Exceptions from the hand-over or the web sync are
// not caught here and reach the caller, unlike in restoreSession.
QCoro::Task<AuthenticationResult> AuthenticationService::handOver(AuthenticationResult result, QString savedIdentity,
                                                                  QString sessionModeName, bool identityFromResponse) {
    // A failure goes back unchanged with its message. A result without a user is returned as it is
    // too, because the user id and e-mail are read below.
    if (!result.isSuccess || !result.user) co_return result;
    // Without an access token there is no session on this platform: a
    // "success" would send the person straight back to this screen.
    if (!result.accessToken || result.accessToken->isEmpty()) {
        // Builds a new result instead of changing the old one, so the user and the refresh token
        // do not travel on with the failure.
        co_return AuthenticationResult::failure(auth_messages::kNoAccessToken);
    }
    // An account without an e-mail has empty text here, so the remembered identity is then empty
    // as well.
    if (identityFromResponse) savedIdentity = result.user->email;
    // The tokens and the id are copied, not moved, because the same result is returned to the
    // caller afterwards.
    co_await handOver_(*result.accessToken, result.accessTokenExpiresInSeconds, std::move(savedIdentity), result.refreshToken,
                       std::move(sessionModeName), result.user->id);
    // Runs only once the hand-over has finished; if that throws, the web session is not synced.
    co_await webSession_.syncSession();
    co_return result;
}

}  // namespace nuvra
