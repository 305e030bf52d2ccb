#include "modules/identity/google_sign_in/google_oauth_settings.h"

#include "platform/common/url_safety.h"

namespace nuvra::google {

namespace {

QString required(const std::function<QString(const char*)>& environment, const char* name) {
    const QString value = environment(name).trimmed();
    if (value.isEmpty()) {
        throw GoogleSignInNotConfigured(std::string("Google sign-in is not configured: ") + name + " is not set.");
    }
    return value;
}

QUrl endpoint(const std::function<QString(const char*)>& environment, const char* name) {
    const QUrl url(required(environment, name), QUrl::StrictMode);
    const bool secure = url.scheme() == QLatin1String("https");
    const bool loopback = url.scheme() == QLatin1String("http") && isLoopbackHost(url.host());
    if (!isHttpUrl(url) || !(secure || loopback)) {
        throw GoogleSignInNotConfigured(std::string("Google sign-in is not configured: ") + name + " must be an https URL.");
    }
    return url;
}

}  // namespace

GoogleOAuthSettings GoogleOAuthSettings::fromEnvironment(const std::function<QString(const char*)>& environment) {
    GoogleOAuthSettings settings;
    settings.clientId = required(environment, kClientIdVariable);
    settings.clientSecret = required(environment, kClientSecretVariable);
    settings.authorizationEndpoint = endpoint(environment, kAuthorizationEndpointVariable);
    settings.tokenEndpoint = endpoint(environment, kTokenEndpointVariable);
    return settings;
}

GoogleOAuthSettings GoogleOAuthSettings::fromEnvironment() {
    return fromEnvironment([](const char* name) { return qEnvironmentVariable(name); });
}

}  // namespace nuvra::google
