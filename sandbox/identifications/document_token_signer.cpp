/*
 * Issues and checks tokens that prove their own origin, so no stored list is needed to reject a
 * made-up one. Both directions use sign(), which keeps them in agreement on key and encoding.
 */
#include "sandbox/identifications/document_token_signer.h"

#include "platform/common/crypto.h"

namespace nuvra::sandbox {
namespace {

constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

}  // namespace

QString DocumentTokenSigner::sign(const QByteArray& id) const {
    return QString::fromLatin1(crypto::hmacSha256(key_, id).toBase64(kBase64Url));
}

QString DocumentTokenSigner::issue() const {
    const QByteArray id = crypto::randomBytes(16);
    // 16 id bytes give 22 characters and the 32-byte HMAC gives 43, so a token has 66 with the
    // dot.
    return QString::fromLatin1(id.toBase64(kBase64Url)) + QLatin1Char('.') + sign(id);
}

std::optional<QString> DocumentTokenSigner::check(const QString& token) const {
    const qsizetype dot = token.indexOf(QLatin1Char('.'));
    // Refuses a missing dot (-1) and an empty id (0).
    if (dot <= 0 || token.size() > 128) return std::nullopt;
    const QByteArray idText = token.left(dot).toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(idText, kBase64Url | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != 16) return std::nullopt;
    const QByteArray expected = sign(decoded.decoded).toLatin1();
    if (!crypto::constantTimeEquals(expected, token.mid(dot + 1).toLatin1())) return std::nullopt;
    return QString::fromLatin1(idText);
}

}  // namespace nuvra::sandbox
