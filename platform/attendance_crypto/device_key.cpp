#include "platform/attendance_crypto/device_key.h"

#include "platform/attendance_crypto/attendance_errors.h"
#include "platform/attendance_crypto/p256_der.h"
#include "platform/attendance_crypto/secret_store.h"
#include "platform/common/crypto.h"

#include <algorithm>

namespace nuvra::attendance {

namespace {

crypto::P256Key keyOf(QByteArrayView scalar) {
    try {
        return crypto::P256Key::fromScalar(scalar);
    } catch (const crypto::CryptoError&) {
        throw FormatError("The stored device key is not a valid P-256 private key");
    }
}

}  // namespace

QString scalarToHex(QByteArrayView scalar) {
    QString hex = QString::fromLatin1(scalar.toByteArray().toHex());
    qsizetype zeros = 0;
    while (zeros < hex.size() - 1 && hex[zeros] == u'0') ++zeros;
    return hex.mid(zeros);
}

QByteArray scalarFromHex(const QString& text) {
    const bool hex = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
    if (!hex) throw FormatError("The stored device key is not hexadecimal");
    QString digits = text;
    while (digits.size() > 1 && digits.front() == u'0') digits.remove(0, 1);
    if (digits.size() > 2 * crypto::kP256ScalarSize) {
        throw FormatError("The stored device key is not a valid P-256 private key");
    }
    digits = QString(2 * crypto::kP256ScalarSize - digits.size(), u'0') + digits;
    const QByteArray scalar = QByteArray::fromHex(digits.toLatin1());
    keyOf(scalar);  // range check: 0 < d < n
    return scalar;
}

SoftwareDeviceKeyService::SoftwareDeviceKeyService(SecretStore& store) : store_(store) {}

QCoro::Task<QByteArray> SoftwareDeviceKeyService::loadOrCreate() {
    // Serialised: a call that overlaps a creation waits for it and then reads
    // the key it stored.
    auto acquire = keyLock_.acquire();
    co_await acquire;
    const AsyncLock::Guard guard(keyLock_);
    const SecureRead stored = co_await store_.read(kDeviceKeySecretKey);
    if (stored.isFound()) co_return scalarFromHex(stored.value());
    // A failed read may hide the registered key: a new one would replace the
    // device's identity, so only a key known to be absent is created.
    if (stored.isFailed()) throw SecureStorageUnavailable();
    // A key that only lived in memory would sign evidence no server could
    // check after the next start, so it is kept in protected storage or not at all.
    const QByteArray scalar = crypto::P256Key::generate().scalar();
    // Named before it is awaited: GCC 12 leaks the frame of a task awaited in an expression with temporaries.
    auto storing = store_.writeProtected(kDeviceKeySecretKey, scalarToHex(scalar));
    co_await std::move(storing);
    co_return scalar;
}

QCoro::Task<DeviceKeyInfo> SoftwareDeviceKeyService::ensureKey() {
    const QByteArray scalar = co_await loadOrCreate();
    const QByteArray point = keyOf(scalar).publicPoint();  // 04 || x || y
    DeviceKeyInfo info;
    info.publicKeyDer = p256PublicKeyDer(QByteArrayView(point).sliced(1, 32), QByteArrayView(point).sliced(33, 32));
    co_return info;
}

QCoro::Task<QByteArray> SoftwareDeviceKeyService::sign(QByteArray message) {
    const QByteArray scalar = co_await loadOrCreate();
    co_return ecdsaRawToDer(keyOf(scalar).signSha256Raw(message));
}

QCoro::Task<> SoftwareDeviceKeyService::deleteKey() {
    // Waits for a creation in flight, which would otherwise store its key
    // after the delete.
    auto acquire = keyLock_.acquire();
    co_await acquire;
    const AsyncLock::Guard guard(keyLock_);
    co_await store_.remove(kDeviceKeySecretKey);
}

QCoro::Task<bool> SoftwareDeviceKeyService::hasKey() {
    const SecureRead stored = co_await store_.read(kDeviceKeySecretKey);
    if (stored.isFailed()) throw SecureStorageUnavailable();
    co_return stored.isFound();
}

}  // namespace nuvra::attendance
