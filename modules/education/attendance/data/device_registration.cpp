/*
 * Binds the app to a student's server account by signing a challenge with the device key and
 * storing the device id the server answers with. Stored state is three separate pieces:
 * installation id, device key and device id. Registration puts them in place in that order, so a
 * stored device id is the last sign of success, and current() treats the device as registered only
 * when all three are there. revoke() and forget() take the device id and key away but keep the
 * installation id, which lets a later registration present the same installation. Stored values
 * are read through readValue(), which keeps "absent" apart from "unreadable".
 */
#include "modules/education/attendance/data/device_registration.h"

#include "modules/education/attendance/domain/record_fields.h"
#include "modules/education/attendance/infrastructure/education_api.h"
#include "platform/attendance_crypto/attendance_errors.h"
#include "platform/attendance_crypto/attendance_protocol.h"
#include "platform/attendance_crypto/device_key.h"
#include "platform/attendance_crypto/secret_store.h"
#include "platform/common/canonical_json.h"
#include "platform/common/crypto.h"

#include <QUuid>

namespace nuvra::attendance {

DeviceRecord DeviceRecord::fromJson(const Json& json) {
    if (!json.is_object()) throw FormatError("a device is not an object");
    DeviceRecord record;
    record.id = recordfields::requiredText(json, "id");
    record.platform = recordfields::text(json, "platform");
    // A missing or null list means no flags. A value of another type, or one entry that is not a
    // text, rejects the whole record instead of being dropped.
    if (const auto it = json.find("integrity_flags"); it != json.end() && !it->is_null()) {
        if (!it->is_array()) throw FormatError("\"integrity_flags\" is not a list");
        for (const Json& flag : *it) {
            if (!flag.is_string()) throw FormatError("an integrity flag is not a text");
            record.integrityFlags.append(toQString(flag.get<std::string>()));
        }
    }
    return record;
}

Json registrationProof(const Json& challenge, const QString& installationId, const QByteArray& publicKeyDer,
                       const Json& studentUuid) {
    // The challenge and student uuid stay Json, so a number or null enters the signed bytes with
    // its own type: 42 is not turned into "42". The key is represented by the hex SHA-256 of its
    // DER bytes, not by the base64 text sent in the request.
    return Json{{"challenge", challenge},
                {"installation_id", toStdString(installationId)},
                {"public_key_sha256", crypto::sha256(publicKeyDer).toHex().toStdString()},
                {"purpose", std::string(protocol::kRegistrationPurpose.data(), protocol::kRegistrationPurpose.size())},
                {"student_uuid", studentUuid}};
}

DeviceRegistrationService::DeviceRegistrationService(EducationApi& api, DeviceKeyService& keys, SecretStore& secrets,
                                                     QString platform)
    : api_(api), keys_(keys), secrets_(secrets), platform_(std::move(platform)) {}

QCoro::Task<std::optional<QString>> DeviceRegistrationService::readValue(QLatin1StringView key) {
    const SecureRead stored = co_await secrets_.read(key);
    // A failed read must not look like an absent value: installationId() would then write a new id
    // over the existing one, and current() would report an unregistered device.
    if (stored.isFailed()) throw SecureStorageUnavailable();
    if (!stored.isFound()) co_return std::nullopt;
    co_return stored.value();
}

QCoro::Task<std::optional<RegisteredDevice>> DeviceRegistrationService::current() {
    const std::optional<QString> deviceId = co_await readValue(kDeviceIdKey);
    if (!deviceId) co_return std::nullopt;
    const std::optional<QString> installation = co_await readValue(kInstallationIdKey);
    // The device id is left in place here; only a missing key clears it, below.
    if (!installation) co_return std::nullopt;
    const bool keyStored = co_await keys_.hasKey();
    if (!keyStored) {
        co_await secrets_.remove(kDeviceIdKey);
        co_return std::nullopt;
    }
    co_return RegisteredDevice{*deviceId};
}

QCoro::Task<QString> DeviceRegistrationService::installationId() {
    const std::optional<QString> stored = co_await readValue(kInstallationIdKey);
    if (stored) co_return *stored;
    // Id128 gives 32 hex digits without braces or hyphens. The id is made once and then read back
    // from the store.
    const QString made = QUuid::createUuid().toString(QUuid::Id128);
    co_await secrets_.write(kInstallationIdKey, made);
    co_return made;
}

QCoro::Task<RegisteredDevice> DeviceRegistrationService::registerDevice() {
    const Json challenge = co_await api_.deviceChallenge();
    const DeviceKeyInfo key = co_await keys_.ensureKey();
    const QString installation = co_await installationId();
    // operator[] on a const Json needs the key to exist, hence the contains() check. An absent
    // member becomes null in the proof, and for the challenge in the request body too.
    const Json challengeValue = challenge.contains("challenge") ? challenge["challenge"] : Json(nullptr);
    const Json studentUuid = challenge.contains("student_uuid") ? challenge["student_uuid"] : Json(nullptr);
    // The installation id and public key signed here are the ones placed in the body below. If
    // either differed, a proof rebuilt from the request would not match the signature.
    const QByteArray proof = canonicalJsonBytes(registrationProof(challengeValue, installation, key.publicKeyDer, studentUuid));
    const QByteArray signature = co_await keys_.sign(proof);
    Json attestation = key.attestation.is_object() ? key.attestation : Json::object();
    // Set after the copy, so it replaces a member of the same name in the key's own attestation.
    // An attestation that is not an object counts as empty.
    attestation["hardware_backed"] = key.hardwareBacked;
    Json body{{"public_key", key.publicKeyDer.toBase64().toStdString()},
              {"platform", toStdString(platform_)},
              {"installation_id", toStdString(installation)},
              {"attestation", attestation},
              {"proof_signature", signature.toBase64().toStdString()},
              {"challenge", challengeValue}};
    const Json answer = co_await api_.registerDevice(std::move(body));
    const auto id = answer.find("id");
    // Checked before the write, so a bad answer throws and leaves the stored device id as it was.
    // The installation id and key remain for the next attempt.
    if (id == answer.end() || !id->is_string()) throw FormatError("the registration answer has no device id");
    const QString deviceId = toQString(id->get<std::string>());
    co_await secrets_.write(kDeviceIdKey, deviceId);
    co_return RegisteredDevice{deviceId};
}

QCoro::Task<QList<DeviceRecord>> DeviceRegistrationService::listDevices() {
    const QList<Json> items = co_await api_.devices();
    QList<DeviceRecord> records;
    // One unreadable record throws and fails the whole list.
    for (const Json& item : items) records.append(DeviceRecord::fromJson(item));
    co_return records;
}

QCoro::Task<> DeviceRegistrationService::revoke(QString deviceId) {
    // The server call comes first: if it throws, the local id and key stay. Revoking another of
    // the student's devices does not touch this one's registration.
    co_await api_.revokeDevice(deviceId);
    const std::optional<QString> stored = co_await readValue(kDeviceIdKey);
    if (stored && *stored == deviceId) co_await forget();
}

QCoro::Task<> DeviceRegistrationService::forget() {
    // The id goes before the key. If deleting the key then fails, current() already finds no
    // registration.
    co_await secrets_.remove(kDeviceIdKey);
    co_await keys_.deleteKey();
}

}  // namespace nuvra::attendance
