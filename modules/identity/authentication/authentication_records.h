#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace nuvra {

// A server answer that cannot be read as an account.
class AuthenticationPayloadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The signed-in account, as the identity service describes it.
struct AuthenticatedUser {
    QString id;  // never empty
    QString username;
    QString email;
    std::optional<QString> phone;
    bool isVerified = false;

    // Throws AuthenticationPayloadError "Invalid authentication payload:
    // Missing User ID" when neither `id` nor `uuid` gives a non-empty text.
    static AuthenticatedUser fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const AuthenticatedUser&) const = default;
};

// The person behind the account.
struct AuthenticatedPerson {
    QString id;
    QString code;
    QString firstName;
    std::optional<QString> secondName;
    std::optional<QString> thirdName;
    std::optional<QString> surname;
    QString fullName;

    static AuthenticatedPerson fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const AuthenticatedPerson&) const = default;
};

// One external sign-in provider offered by the back end.
struct OAuthProviderInfo {
    QString providerCode;
    QString displayNameAr;
    QString displayNameEn;
    QString state = QStringLiteral("ENABLED");
    bool isActive = false;
    QString clientId;

    static OAuthProviderInfo fromJson(const Json& json);

    bool operator==(const OAuthProviderInfo&) const = default;
};

inline constexpr int kDefaultAccessTokenLifetimeSeconds = 900;

// The outcome of one authentication call: the account, or a message ready
// to show. Made only through success() and failure().
struct AuthenticationResult {
    bool isSuccess = false;
    QString status;
    std::optional<QString> error;
    std::optional<AuthenticatedUser> user;
    std::optional<AuthenticatedPerson> person;
    std::optional<QString> sessionId;
    std::optional<QString> accessToken;
    std::optional<QString> refreshToken;
    int accessTokenExpiresInSeconds = kDefaultAccessTokenLifetimeSeconds;

    static AuthenticationResult success(AuthenticatedUser user, std::optional<AuthenticatedPerson> person,
                                        std::optional<QString> sessionId, std::optional<QString> accessToken,
                                        std::optional<QString> refreshToken,
                                        int accessTokenExpiresInSeconds = kDefaultAccessTokenLifetimeSeconds);
    static AuthenticationResult failure(QString message);

    bool operator==(const AuthenticationResult&) const = default;
};

}  // namespace nuvra
