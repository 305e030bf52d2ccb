#pragma once

#include "modules/identity/authentication/authentication_records.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QString>

#include <optional>

namespace nuvra {

// What an e-mail sign-in or registration sends.
struct EmailAuthenticationRequest {
    QString email;
    bool isRegistration = false;
    QString password;
    QString sessionModeName;
    std::optional<QString> firstName, secondName, thirdName, surname, phone;
};

// The identity service's sign-in calls. None of them throws: a failure is
// false, an empty list or a failure result.
class IAuthenticationRepository {
public:
    virtual ~IAuthenticationRepository() = default;

    virtual QCoro::Task<bool> checkHealth() = 0;
    virtual QCoro::Task<AuthenticationResult> restoreSession() = 0;
    virtual QCoro::Task<QList<OAuthProviderInfo>> fetchProviders() = 0;
    virtual QCoro::Task<AuthenticationResult> authenticateEmail(EmailAuthenticationRequest request) = 0;
    // `sessionModeName`: the mode chosen on the sign-in screen, sent with the credential.
    virtual QCoro::Task<AuthenticationResult> authenticateOAuth(QString providerCode, QString providerClientId,
                                                                QString sessionModeName) = 0;
};

}  // namespace nuvra
