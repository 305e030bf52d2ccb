#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <stdexcept>

namespace nuvra::google {

inline constexpr char kClientIdVariable[] = "NUVRA_GOOGLE_CLIENT_ID";
inline constexpr char kClientSecretVariable[] = "NUVRA_GOOGLE_CLIENT_SECRET";
inline constexpr char kAuthorizationEndpointVariable[] = "NUVRA_GOOGLE_AUTH_ENDPOINT";
inline constexpr char kTokenEndpointVariable[] = "NUVRA_GOOGLE_TOKEN_ENDPOINT";

// The deployment does not supply a usable Google client.
class GoogleSignInNotConfigured : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The desktop OAuth client of the deployment. None of it is part of the
// program: it comes from the environment (or a settings file that sets it).
struct GoogleOAuthSettings {
    QString clientId;
    QString clientSecret;
    QUrl authorizationEndpoint;
    QUrl tokenEndpoint;

    // Throws GoogleSignInNotConfigured naming the first missing or unusable
    // value. Endpoints must be https, or http to a loopback host.
    static GoogleOAuthSettings fromEnvironment(const std::function<QString(const char*)>& environment);
    static GoogleOAuthSettings fromEnvironment();
};

}  // namespace nuvra::google
