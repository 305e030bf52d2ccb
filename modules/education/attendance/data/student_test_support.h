/*
 * Builds the student's services over a scripted back end and ties the test data together: sessions
 * publish the public key of the seed that signs the tokens, and bundle times and slots come from
 * the one fixture clock. A test usually serves a bundle and registers the device before it checks
 * in, since either one missing makes the check-in fail. The helpers assume slots of 15 s unless a
 * session is given another step.
 */
#pragma once

// Shared by the student-side tests: the student's services over a scripted
// loopback back end, a manual clock, a protected store and a log on disk,
// and helpers that make sessions and signed QR tokens.

#include "modules/education/attendance/data/bundle_cache.h"
#include "modules/education/attendance/data/device_registration.h"
#include "modules/education/attendance/data/education_api_test_support.h"
#include "modules/education/attendance/data/evidence_test_support.h"
#include "modules/education/attendance/data/student_attendance_service.h"
#include "modules/education/attendance/infrastructure/education_api.h"
#include "modules/education/attendance/methods/io_gateway_transport.h"
#include "platform/attendance_crypto/device_key.h"
#include "platform/attendance_crypto/qr_token.h"
#include "platform/attendance_crypto/slot_challenge.h"
#include "platform/common/clock.h"
#include "platform/common/crypto.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <memory>

namespace nuvra::attendance::testing {

inline const QString kApiRoot = QStringLiteral("/api/v1/education/attendance");
// The session's signing seed: sessionJson publishes its public key and tokenFor signs with it, so
// the default token verifies against the default session.
inline const QByteArray kSessionSeed = QByteArray(32, '\x11');
inline const QString kSessionId = QStringLiteral("sess-1");

// A bundle session in wire form.
inline Json sessionJson(const QString& id, const QDateTime& endsAt, const QStringList& methods = {"qr", "code"},
                        qint64 stepSeconds = 15) {
    Json list = Json::array();
    for (const QString& m : methods) list.push_back(m.toStdString());
    // The end time is written in UTC with whole seconds; any milliseconds in endsAt are dropped.
    return Json{{"session_id", id.toStdString()},
                {"section_label", "CE201-A"},
                {"methods", list},
                {"step_s", stepSeconds},
                {"ends_at", endsAt.toUTC().toString(Qt::ISODate).toStdString()},
                {"session_public_key", crypto::ed25519PublicKey(kSessionSeed).toBase64().toStdString()},
                {"window_number", 2}};
}

// A token of `slot` for the session, signed with `seed`.
inline QString tokenFor(const QString& sessionId, qint64 slot, const std::optional<QString>& gateway = std::nullopt,
                        const QByteArray& seed = kSessionSeed) {
    // The nonce follows from the slot, so equal slots give equal tokens: sixteen copies of the
    // slot's low seven bits, in Base64. Slot 300 gives bytes of 44, and slots 128 apart share a
    // nonce.
    const QString nonce = QString::fromLatin1(QByteArray(16, char(slot & 0x7f)).toBase64());
    // The 15 matches the default step of sessionJson; slot 100 gives 1530. A session with another
    // step would need another value here.
    return signQrToken(seed, qrTokenBody(sessionId, slot, nonce, slot * 15 + 30, gateway));
}

struct StudentFixture : ScriptedEducationApi {
    StudentFixture() {
        // Made in the constructor body, when log, keys and gatewayTransport already exist. The
        // service comes last because it keeps references to the registration and the bundles.
        registration = std::make_unique<DeviceRegistrationService>(*api, keys, secrets(), QStringLiteral("ANDROID"));
        bundles = std::make_unique<BundleCache>(*api, secrets(), clock);
        service = std::make_unique<StudentAttendanceService>(keys, *log.store, *registration, *bundles, clock, gatewayTransport);
    }
    // Runs before any member is destroyed, so calls still in flight end while the services they
    // use exist.
    ~StudentFixture() { nuvra::testing::endCallsInFlight(backend); }

    PlatformSecretStore& secrets() { return log.secrets; }
    nuvra::testing::Route& route(const char* method, const QString& path) {
        return backend.on(QString::fromLatin1(method), kApiRoot + path);
    }
    // The bundle answer with the server `serverLeadMs` ahead of the device.
    nuvra::testing::Route& serveBundle(Json sessions, qint64 serverLeadMs = 0) {
        // The server time is worked out for each request from the clock at that moment, while the
        // sessions, with their end times, stay as they were given.
        return route("GET", QStringLiteral("/student/bundle/")).handle([this, sessions, serverLeadMs](const auto&) {
            const QString serverTime = clock.now().addMSecs(serverLeadMs).toString(Qt::ISODateWithMs);
            return nuvra::testing::ScriptedResponse::json(
                200, Json{{"success", true}, {"data", {{"server_time", serverTime.toStdString()}, {"sessions", sessions}}}});
        });
    }
    // Stores a registration for this device, with its key.
    void registerLocally(const QString& deviceId = QStringLiteral("dev-1")) {
        // Writes the stored values directly, so no registration request has to be scripted on the
        // back end.
        nuvra::testing::runTask(secrets().write(kInstallationIdKey, QStringLiteral("0123456789abcdef0123456789abcdef")));
        nuvra::testing::runTask(secrets().write(kDeviceIdKey, deviceId));
        // The evidence is signed with the device key, so a stored device id alone would not be
        // enough.
        nuvra::testing::runTask(keys.ensureKey());
    }
    // Pass the lead given to serveBundle to get the slot the service regards as current.
    qint64 slotNow(qint64 serverLeadMs = 0) const { return slotFor(clock.now().addMSecs(serverLeadMs), 15); }

    // Declared before keys, which is built over log.secrets, and so also destroyed after it.
    EvidenceFixture log;
    SoftwareDeviceKeyService keys{log.secrets};
    IoGatewayTransport gatewayTransport;
    std::unique_ptr<DeviceRegistrationService> registration;
    std::unique_ptr<BundleCache> bundles;
    // Last of the members and so destroyed first, before the objects it refers to.
    std::unique_ptr<StudentAttendanceService> service;
};

}  // namespace nuvra::attendance::testing
