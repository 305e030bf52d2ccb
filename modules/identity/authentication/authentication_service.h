#pragma once

#include "modules/identity/authentication/authentication_repository.h"
#include "modules/identity/authentication/web_session_transport_service.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra {

// Takes over a session just obtained: access token, lifetime, the identity
// to remember, refresh token, session mode name, user id.
using SessionHandOver =
    std::function<QCoro::Task<>(QString accessToken, qint64 lifetimeSeconds, QString savedIdentity,
                                std::optional<QString> refreshToken, QString sessionModeName, QString userId)>;

// What the sign-in screen calls. A successful sign-in is handed to the
// identity runtime, which keeps the session from then on.
class AuthenticationService {
public:
    struct Dependencies {
        std::shared_ptr<IAuthenticationRepository> repository;  // none: over a default REST client
        SessionHandOver handOver;                               // none: the identity runtime
    };

    AuthenticationService();
    explicit AuthenticationService(Dependencies dependencies);

    QCoro::Task<bool> checkConnectivity();
    QCoro::Task<AuthenticationResult> restoreSession();
    QCoro::Task<QList<OAuthProviderInfo>> fetchProviders();
    QCoro::Task<AuthenticationResult> login(QString email, QString password, QString sessionModeName);
    QCoro::Task<AuthenticationResult> registerAccount(QString email, QString password, QString firstName,
                                                      std::optional<QString> secondName, std::optional<QString> thirdName,
                                                      std::optional<QString> surname, std::optional<QString> phone,
                                                      QString sessionModeName);
    QCoro::Task<AuthenticationResult> oauthLogin(QString providerCode, QString providerClientId, QString sessionModeName);

private:
    QCoro::Task<AuthenticationResult> handOver(AuthenticationResult result, QString savedIdentity, QString sessionModeName,
                                               bool identityFromResponse);

    std::shared_ptr<IAuthenticationRepository> repository_;
    SessionHandOver handOver_;
    WebSessionTransportService webSession_;
};

}  // namespace nuvra
