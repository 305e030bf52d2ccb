#pragma once

#include "platform/common/json.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra::attendance {

class DeviceKeyService;
class EducationApi;
class SecretStore;

inline constexpr QLatin1StringView kInstallationIdKey{"education.installation.id"};
inline constexpr QLatin1StringView kDeviceIdKey{"education.device.id"};

struct RegisteredDevice {
    QString id;
};

// One of the student's devices as the server lists it.
struct DeviceRecord {
    QString id;
    QString platform;
    QStringList integrityFlags;

    // Throws FormatError without a text `id`.
    static DeviceRecord fromJson(const Json& json);
};

// The canonical proof a registration signs: the server rebuilds the same
// object from what it issued and received.
Json registrationProof(const Json& challenge, const QString& installationId, const QByteArray& publicKeyDer,
                       const Json& studentUuid);

// Binds this device to the signed-in student and manages the student's devices.
// The api, key service and store must outlive it.
class DeviceRegistrationService {
public:
    DeviceRegistrationService(EducationApi& api, DeviceKeyService& keys, SecretStore& secrets, QString platform);

    // This device's registration, when the device id, the installation id and
    // the device key are all stored. A device id without its key is cleared,
    // so the student is offered a new registration instead of signing
    // evidence the server would reject.
    QCoro::Task<std::optional<RegisteredDevice>> current();
    QCoro::Task<RegisteredDevice> registerDevice();
    QCoro::Task<QList<DeviceRecord>> listDevices();
    QCoro::Task<> revoke(QString deviceId);
    // Forgets this device's registration (the evidence chain it signed is gone).
    QCoro::Task<> forget();

private:
    QCoro::Task<QString> installationId();
    QCoro::Task<std::optional<QString>> readValue(QLatin1StringView key);

    EducationApi& api_;
    DeviceKeyService& keys_;
    SecretStore& secrets_;
    QString platform_;
};

}  // namespace nuvra::attendance
