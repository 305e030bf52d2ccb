#pragma once

#include "modules/identity/authentication/authentication_repository.h"
#include "platform/network/platform_api_client.h"

#include <functional>
#include <optional>

namespace nuvra {

// The Google ID token of one desktop sign-in; none when the person
// cancelled. Throws when the flow failed.
using GoogleIdTokenSource = std::function<QCoro::Task<std::optional<QString>>()>;

// The identity service over HTTP. Every outcome becomes a result.
class ApiAuthenticationRepository final : public IAuthenticationRepository {
public:
    // `googleIdToken` none: the desktop Google sign-in.
    explicit ApiAuthenticationRepository(PlatformApiClient client, GoogleIdTokenSource googleIdToken = {});

    QCoro::Task<bool> checkHealth() override;
    QCoro::Task<AuthenticationResult> restoreSession() override;
    QCoro::Task<QList<OAuthProviderInfo>> fetchProviders() override;
    QCoro::Task<AuthenticationResult> authenticateEmail(EmailAuthenticationRequest request) override;
    QCoro::Task<AuthenticationResult> authenticateOAuth(QString providerCode, QString providerClientId,
                                                        QString sessionModeName) override;

private:
    struct Wording {
        QString noUsableUser;
        QString noErrorGiven;
        QString otherFailure;
    };
    QCoro::Task<AuthenticationResult> authenticate(Json body, Wording wording);

    PlatformApiClient client_;
    GoogleIdTokenSource googleIdToken_;
};

// The identity service's endpoints used by the sign-in.
namespace auth_endpoints {
EndpointDescriptor health();
EndpointDescriptor providers();
EndpointDescriptor authenticate();
EndpointDescriptor context();
}  // namespace auth_endpoints

}  // namespace nuvra
