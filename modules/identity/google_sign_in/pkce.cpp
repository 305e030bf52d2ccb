#include "modules/identity/google_sign_in/pkce.h"

#include "platform/common/crypto.h"

#include <stdexcept>

namespace nuvra::google {

int secureRandomIndex(int bound) {
    if (bound <= 0 || bound > 256) throw std::invalid_argument("random bound out of range");
    // Values at or above the largest multiple of bound would favour small indexes.
    const int limit = 256 - (256 % bound);
    for (;;) {
        const QByteArray bytes = crypto::randomBytes(16);
        for (const char c : bytes) {
            const int value = static_cast<unsigned char>(c);
            if (value < limit) return value % bound;
        }
    }
}

QString randomString(int length, const RandomIndex& random) {
    QString out;
    out.reserve(length);
    const int size = int(kPkceAlphabet.size());
    for (int i = 0; i < length; ++i) {
        const int index = random(size);
        if (index < 0 || index >= size) throw std::out_of_range("random index outside the alphabet");
        out.append(kPkceAlphabet[index]);
    }
    return out;
}

QString codeChallengeFor(const QString& verifier) {
    const QByteArray digest = crypto::sha256(verifier.toLatin1());
    return QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace nuvra::google
