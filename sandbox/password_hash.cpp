/*
 * Makes and checks salted PBKDF2 password hashes and produces random bytes and tokens, all through
 * OpenSSL. storedForm() writes the text and parseStored() is its only reader, so a check repeats
 * the rounds and salt kept in the hash itself. A text that does not parse counts as no match or 0
 * rounds, while a failing OpenSSL call throws.
 */
#include "sandbox/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QStringList>

#include <atomic>
#include <optional>
#include <stdexcept>

namespace nuvra::sandbox {

namespace {
// Used for new hashes only; parseStored() takes a salt of another length as long as it is not
// empty.
constexpr int saltBytes = 16;
// verifyPassword() compares this many bytes on both sides, so parseStored() must refuse a hash of
// another length.
constexpr int hashBytes = 32;
// Limits how long a check can run on a damaged text. Hashes must be made with no more rounds than
// this, or they will not parse.
constexpr int maxIterations = 10'000'000;
std::atomic<quint64> verifications{0};

// The iterations, salt and hash of a stored form.
struct StoredForm {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

std::optional<StoredForm> parseStored(const QString& stored) {
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2_sha256")) return std::nullopt;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // 99999999999 does not fit an int, so toInt() clears ok.
    if (!ok || iterations < 1 || iterations > maxIterations) return std::nullopt;
    // Without the abort flag Qt skips characters outside the Base64 alphabet, and a damaged salt
    // would decode to a different one.
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != hashBytes) return std::nullopt;
    return StoredForm{iterations, salt.decoded, hash.decoded};
}

QString storedForm(int iterations, const QByteArray& salt, const QByteArray& hash) {
    return QStringLiteral("pbkdf2_sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

}  // namespace

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length) {
    if (iterations < 1 || length < 1) throw std::invalid_argument("pbkdf2: bad parameters");
    QByteArray out(length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), length,
                          reinterpret_cast<unsigned char*>(out.data())) != 1) {
        throw std::runtime_error("PBKDF2 failed");
    }
    return out;
}

QByteArray randomBytes(int count) {
    QByteArray out(count, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), count) != 1) {
        throw std::runtime_error("the random generator failed");
    }
    return out;
}

QString randomToken(int bytes) {
    // Three bytes give four characters: 32 bytes make 43 once the padding is dropped.
    return QString::fromLatin1(randomBytes(bytes).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString hashPassword(const QString& password, int iterations) {
    const QByteArray salt = randomBytes(saltBytes);
    return storedForm(iterations, salt, pbkdf2Sha256(password.toUtf8(), salt, iterations, hashBytes));
}

bool verifyPassword(const QString& password, const QString& stored) {
    const auto form = parseStored(stored);
    if (!form) return false;
    // Counted after parsing, so malformed texts leave the number unchanged.
    ++verifications;
    const QByteArray actual = pbkdf2Sha256(password.toUtf8(), form->salt, form->iterations, hashBytes);
    return CRYPTO_memcmp(actual.constData(), form->hash.constData(), hashBytes) == 0;
}

int passwordHashIterations(const QString& stored) {
    const auto form = parseStored(stored);
    return form ? form->iterations : 0;
}

QString unmatchablePasswordHash(int iterations) { return storedForm(iterations, randomBytes(saltBytes), randomBytes(hashBytes)); }

quint64 passwordVerificationCount() { return verifications.load(); }

}  // namespace nuvra::sandbox
