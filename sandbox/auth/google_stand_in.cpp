/*
 * Hands out random codes and ID tokens, each the key of a hash entry holding what it stands for.
 * Redeeming removes that entry before looking at its expiry, so a second or a late attempt finds
 * nothing to use. The caller passes the current time in.
 */
#include "sandbox/auth/google_stand_in.h"

#include "sandbox/password_hash.h"

#include <QCryptographicHash>

namespace nuvra::sandbox {

QString GoogleStandIn::issueCode(Grant grant) {
    const QString code = QStringLiteral("4/sandbox-") + randomToken(24);
    codes.insert(code, std::move(grant));
    return code;
}

std::optional<GoogleStandIn::Grant> GoogleStandIn::redeemCode(const QString& code, const QDateTime& now) {
    const auto it = codes.constFind(code);
    if (it == codes.constEnd()) return std::nullopt;
    // Copied out first, since the erase invalidates the iterator and the entry it points to.
    Grant grant = *it;
    codes.erase(it);
    // The expiry moment itself already counts as expired.
    if (grant.expiresAt <= now) return std::nullopt;
    return grant;
}

QString GoogleStandIn::issueIdToken(const QString& email, const QDateTime& expiresAt) {
    const QString token = QStringLiteral("sandbox-id-token.") + randomToken(32);
    idTokens.insert(token, IdToken{email, expiresAt});
    return token;
}

std::optional<QString> GoogleStandIn::redeemIdToken(const QString& token, const QDateTime& now) {
    const auto it = idTokens.constFind(token);
    if (it == idTokens.constEnd()) return std::nullopt;
    const IdToken entry = *it;
    idTokens.erase(it);
    if (entry.expiresAt <= now) return std::nullopt;
    return entry.email;
}

QString pkceChallenge(const QString& verifier) {
    // The verifier is hashed as its characters, one byte each; the 32-byte digest becomes 43
    // characters once the padding is dropped.
    const QByteArray digest = QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace nuvra::sandbox
