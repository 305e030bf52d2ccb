#include "sandbox/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QStringList>

#include <stdexcept>

namespace nuvra::sandbox {

namespace {
constexpr int saltBytes = 16;
constexpr int hashBytes = 32;
constexpr int maxIterations = 10'000'000;
}  // namespace

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length) {
    if (iterations < 1 || length < 1) throw std::invalid_argument("pbkdf2: bad parameters");
    QByteArray out(length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), iterations,
                          EVP_sha256(), length, reinterpret_cast<unsigned char*>(out.data())) != 1) {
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
    return QString::fromLatin1(
        randomBytes(bytes).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString hashPassword(const QString& password, int iterations) {
    const QByteArray salt = randomBytes(saltBytes);
    const QByteArray hash = pbkdf2Sha256(password.toUtf8(), salt, iterations, hashBytes);
    return QStringLiteral("pbkdf2_sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool verifyPassword(const QString& password, const QString& stored) {
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2_sha256")) return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > maxIterations) return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto expected = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !expected || salt.decoded.isEmpty() || expected.decoded.size() != hashBytes) return false;
    const QByteArray actual = pbkdf2Sha256(password.toUtf8(), salt.decoded, iterations, hashBytes);
    return CRYPTO_memcmp(actual.constData(), expected.decoded.constData(), hashBytes) == 0;
}

}  // namespace nuvra::sandbox
