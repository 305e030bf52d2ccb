#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

namespace nuvra::sandbox {

// Authorization codes and ID tokens of the Google stand-in, held in memory
// for the life of the server. Both are single-use and short-lived.
class GoogleStandIn {
public:
    struct Grant {
        QString clientId;
        QString redirectUri;
        QString codeChallenge;
        QString email;
        QDateTime expiresAt;
    };

    QString issueCode(Grant grant);
    // The grant of an unexpired code; the code is spent either way.
    std::optional<Grant> redeemCode(const QString& code, const QDateTime& now);

    QString issueIdToken(const QString& email, const QDateTime& expiresAt);
    // The e-mail behind an unexpired ID token; the token is spent either way.
    std::optional<QString> redeemIdToken(const QString& token, const QDateTime& now);

private:
    struct IdToken {
        QString email;
        QDateTime expiresAt;
    };
    QHash<QString, Grant> codes;
    QHash<QString, IdToken> idTokens;
};

// S256 of RFC 7636: base64url(SHA-256(verifier)) without padding.
QString pkceChallenge(const QString& verifier);

}  // namespace nuvra::sandbox
