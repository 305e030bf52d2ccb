#pragma once

#include "platform/common/json.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra::attendance {

// What a verified QR token tells the scanning device.
struct ScannedChallenge {
    qint64 slot = 0;
    QString nonce;
    std::optional<QString> gatewayService;  // the token's `svc`

    bool operator==(const ScannedChallenge&) const = default;
};

// The token body: {exp, nonce, sid, slot, svc (text or null), v: 1}.
Json qrTokenBody(const QString& sessionId, qint64 slot, const QString& nonceText, qint64 expiresAt,
                 const std::optional<QString>& gatewayService);

// base64url(canonical body) "." base64url(Ed25519 signature), both without
// "=". Throws when the seed is not a 32-byte Ed25519 seed.
QString signQrToken(QByteArrayView signingSeed, const Json& body);

// The challenge of a token signed by `sessionPublicKey` (32 bytes), or
// nothing for anything malformed, unsigned or signed by another key. Never throws.
QCoro::Task<std::optional<ScannedChallenge>> verifyQr(QString token, QByteArray sessionPublicKey);
std::optional<ScannedChallenge> verifyQrNow(const QString& token, QByteArrayView sessionPublicKey) noexcept;

// The `sid` of the token body, unchecked; only for picking the key that then
// verifies the token. Nothing when it cannot be read. Never throws.
std::optional<QString> unverifiedSessionId(const QString& token) noexcept;

}  // namespace nuvra::attendance
