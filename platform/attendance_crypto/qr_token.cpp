/*
 * Makes and reads the session's QR token, which is the canonical JSON body and its Ed25519
 * signature, each in unpadded URL-safe base64 and joined by a dot. The signing side builds the
 * body with qrTokenBody and passes it to signQrToken. The reading side splits the text, verifies
 * the signature over the decoded body bytes, and only then parses them and picks out typed
 * members. Malformed input ends in an empty optional and not in an exception.
 */
#include "platform/attendance_crypto/qr_token.h"

#include "platform/attendance_crypto/attendance_protocol.h"
#include "platform/common/canonical_json.h"
#include "platform/common/crypto.h"

#include <limits>

namespace nuvra::attendance {

namespace {

constexpr auto kUrlNoPadding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

std::optional<QByteArray> decodeTokenPart(QByteArrayView part) {
    QByteArray padded = part.toByteArray();
    // Restores the padding that signing leaves out: a 64-byte signature is 86 characters, 86 % 4
    // is 2, so two '=' are added. The outer % 4 turns 4 into 0 when the length is already a
    // multiple of four.
    padded.append((4 - padded.size() % 4) % 4, '=');
    auto decoded =
        QByteArray::fromBase64Encoding(padded, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return std::move(decoded.decoded);
}

std::optional<Json> decodeBody(QByteArrayView part) {
    const auto bytes = decodeTokenPart(part);
    if (!bytes) return std::nullopt;
    // parseJson rejects invalid UTF-8 along with invalid JSON.
    auto json = parseJson(*bytes);
    if (!json || !json->is_object()) return std::nullopt;
    return json;
}

std::optional<qint64> int64Member(const Json& body, const char* key) {
    const auto it = body.find(key);
    if (it == body.end()) return std::nullopt;
    // Tested first because an unsigned number also counts as an integer. A value such as
    // 9223372036854775808 is refused here, where a plain conversion would turn it negative;
    // fractions and numbers in quotes are refused too.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<qint64>::max())) return std::nullopt;
        return qint64(value);
    }
    if (it->is_number_integer()) return it->get<qint64>();
    return std::nullopt;
}

std::optional<QString> stringMember(const Json& body, const char* key) {
    const auto it = body.find(key);
    if (it == body.end() || !it->is_string()) return std::nullopt;
    return toQString(it->get_ref<const std::string&>());
}

}  // namespace

Json qrTokenBody(const QString& sessionId, qint64 slot, const QString& nonceText, qint64 expiresAt,
                 const std::optional<QString>& gatewayService) {
    Json body = Json::object();
    body["v"] = protocol::kQrTokenVersion;
    body["sid"] = toStdString(sessionId);
    body["slot"] = slot;
    body["nonce"] = toStdString(nonceText);
    body["exp"] = expiresAt;
    // The member is present in either case, with null for no service, so the signed body keeps one
    // fixed set of members.
    body["svc"] = gatewayService ? Json(toStdString(*gatewayService)) : Json(nullptr);
    return body;
}

QString signQrToken(QByteArrayView signingSeed, const Json& body) {
    const QByteArray bodyBytes = canonicalJsonBytes(body);
    const QByteArray signature = crypto::ed25519Sign(signingSeed, bodyBytes);
    return QString::fromLatin1(bodyBytes.toBase64(kUrlNoPadding) + '.' + signature.toBase64(kUrlNoPadding));
}

std::optional<ScannedChallenge> verifyQrNow(const QString& token, QByteArrayView sessionPublicKey) noexcept {
    try {
        const QStringList parts = token.split(u'.');
        if (parts.size() != 2) return std::nullopt;
        const auto body = decodeTokenPart(parts[0].toLatin1());
        const auto signature = decodeTokenPart(parts[1].toLatin1());
        if (!body || !signature) return std::nullopt;
        if (signature->size() != crypto::kEd25519SignatureSize || sessionPublicKey.size() != crypto::kEd25519PublicKeySize) {
            return std::nullopt;
        }
        // Verifies the bytes as received, not a re-encoded form, so the result does not depend on
        // how a parser would write the JSON again.
        if (!crypto::ed25519Verify(sessionPublicKey, *body, *signature)) return std::nullopt;

        const auto json = parseJson(*body);
        if (!json || !json->is_object()) return std::nullopt;
        const auto sid = stringMember(*json, "sid");
        const auto slot = int64Member(*json, "slot");
        const auto nonce = stringMember(*json, "nonce");
        const auto exp = int64Member(*json, "exp");
        // All four members must be present with the right type, although the result carries only
        // the slot and the nonce of them.
        if (!sid || !slot || !nonce || !exp) return std::nullopt;
        std::optional<QString> service;
        // A missing svc and a null one both mean no service; any other value that is not a string
        // refuses the whole token.
        if (const auto svc = json->find("svc"); svc != json->end() && !svc->is_null()) {
            if (!svc->is_string()) return std::nullopt;
            service = toQString(svc->get_ref<const std::string&>());
        }
        return ScannedChallenge{*slot, *nonce, service};
    } catch (...) {
        return std::nullopt;
    }
}

// Takes its arguments by value, so the coroutine owns them and the caller's copies may go away
// before the task is awaited.
QCoro::Task<std::optional<ScannedChallenge>> verifyQr(QString token, QByteArray sessionPublicKey) {
    co_return verifyQrNow(token, sessionPublicKey);
}

std::optional<QString> unverifiedSessionId(const QString& token) noexcept {
    try {
        const qsizetype dot = token.indexOf(u'.');
        // Without a dot the whole text is taken as the body. The signature part is not looked at,
        // so the id is only a claim until verifyQr accepts the token.
        const auto body = decodeBody(token.left(dot < 0 ? token.size() : dot).toLatin1());
        if (!body) return std::nullopt;
        return stringMember(*body, "sid");
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace nuvra::attendance
