#pragma once

#include "platform/common/async_lock.h"
#include "platform/common/json.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <QCoro/QCoroTask>

namespace nuvra::attendance {

class SecretStore;

// Secret-store key of the device's P-256 private scalar.
inline constexpr QLatin1StringView kDeviceKeySecretKey{"education.device.p256"};

struct DeviceKeyInfo {
    QByteArray publicKeyDer;  // 91-byte SubjectPublicKeyInfo
    bool hardwareBacked = false;
    Json attestation = Json::object();
};

// The device's signing key for registration proofs and evidence.
class DeviceKeyService {
public:
    virtual ~DeviceKeyService() = default;

    // Creates the key on first use.
    virtual QCoro::Task<DeviceKeyInfo> ensureKey() = 0;
    // DER ECDSA P-256 / SHA-256 signature of the message.
    virtual QCoro::Task<QByteArray> sign(QByteArray message) = 0;
    virtual QCoro::Task<> deleteKey() = 0;
    // Whether a key is stored; never creates one.
    virtual QCoro::Task<bool> hasKey() = 0;
};

// A software P-256 key whose scalar lives in the secret store (protected
// storage only). Load-or-create runs one call at a time, so a device never
// holds two keys in turn. Creating a key while protected storage cannot store,
// and any call while it cannot be read, throws SecureStorageUnavailable and
// keeps nothing; a stored value that is not a valid scalar throws FormatError
// and is left as it is.
class SoftwareDeviceKeyService final : public DeviceKeyService {
public:
    // `store` must outlive this object.
    explicit SoftwareDeviceKeyService(SecretStore& store);

    QCoro::Task<DeviceKeyInfo> ensureKey() override;
    QCoro::Task<QByteArray> sign(QByteArray message) override;
    QCoro::Task<> deleteKey() override;
    // Throws SecureStorageUnavailable when protected storage cannot be read.
    QCoro::Task<bool> hasKey() override;

private:
    QCoro::Task<QByteArray> loadOrCreate();

    SecretStore& store_;
    AsyncLock keyLock_;
};

// The stored form of a private scalar: lower-case hexadecimal, no leading zeros.
QString scalarToHex(QByteArrayView scalar);
// The 32-byte big-endian scalar of a stored text (either case, leading zeros
// accepted); FormatError unless it is hexadecimal and 0 < d < n.
QByteArray scalarFromHex(const QString& text);

}  // namespace nuvra::attendance
