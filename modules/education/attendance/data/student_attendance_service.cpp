/*
 * Turns a scanned token or a typed code into recorded evidence. Both paths fetch a bundle, find
 * the session in it, check method and end time, and only then ask for the device registration and
 * record, so a refused check-in leaves nothing in the log. A scan also checks the token's
 * signature and slot, and may then ask the classroom gateway for receipts. Session end and slots
 * are judged on the bundle's server time, not the raw device clock.
 */
#include "modules/education/attendance/data/student_attendance_service.h"

#include "modules/education/attendance/data/attendance_client_error.h"
#include "modules/education/attendance/data/bundle_cache.h"
#include "modules/education/attendance/data/device_registration.h"
#include "modules/education/attendance/data/evidence_builder.h"
#include "modules/education/attendance/data/evidence_store.h"
#include "modules/education/attendance/methods/gateway_error.h"
#include "platform/attendance_crypto/qr_token.h"
#include "platform/attendance_crypto/slot_challenge.h"
#include "platform/common/async.h"
#include "platform/common/clock.h"

#include <QLoggingCategory>

#include <cstdlib>

namespace nuvra::attendance {

namespace {
Q_LOGGING_CATEGORY(lcCheckIn, "nuvra.education.checkin")
}

StudentAttendanceService::StudentAttendanceService(DeviceKeyService& keys, EvidenceStore& evidence,
                                                   DeviceRegistrationService& registration, BundleCache& bundles, Clock& clock,
                                                   GatewayTransport& gatewayTransport, NewUuid newUuid)
    : keys_(keys),
      evidence_(evidence),
      registration_(registration),
      bundles_(bundles),
      clock_(clock),
      gateway_(gatewayTransport),
      newUuid_(std::move(newUuid)) {}

StudentAttendanceService::~StudentAttendanceService() = default;

QCoro::Task<CachedBundle> StudentAttendanceService::bundle() {
    // The server first; the stored bundle when it cannot answer (in time).
    auto loading = bundles_.load();
    std::optional<CachedBundle> stored = co_await std::move(loading);
    // With nothing stored there is no fallback, so this refresh has no time limit and its
    // exception reaches the caller.
    if (!stored) {
        auto refreshing = bundles_.refresh();
        co_return co_await std::move(refreshing);
    }
    try {
        // The limit runs on clock_, so a manual clock drives it in tests. Running out of time
        // gives an empty optional, not an exception; both that and a failed refresh end at the
        // stored bundle below.
        auto refreshing = withTimeout(bundles_.refresh(), kRefreshWait, clock_);
        std::optional<CachedBundle> fresh = co_await std::move(refreshing);
        if (fresh) co_return std::move(*fresh);
        qCInfo(lcCheckIn) << "Bundle refresh is slow; checking in with the stored bundle";
    } catch (const std::exception& error) {
        qCInfo(lcCheckIn) << "Bundle refresh failed; checking in with the stored bundle:" << error.what();
    }
    co_return std::move(*stored);
}

void StudentAttendanceService::requireLive(const StudentSessionInfo& session, const CachedBundle& bundle,
                                           const QString& method) const {
    // The method is checked before the end time, so a session that fails both reports
    // methodNotAllowed.
    if (!session.methods.contains(method)) throw AttendanceClientError(AttendanceClientError::methodNotAllowed);
    // Uses the time after the bundle arrived, not the time of the scan. With the server 90 s ahead
    // and an end 60 s away on the device clock, the server is already 30 s past the end and the
    // check-in is refused. The exact end instant still passes.
    if (bundle.serverNow(clock_.now()) > session.endsAt) throw AttendanceClientError(AttendanceClientError::sessionEnded);
}

QCoro::Task<std::unique_ptr<EvidenceBuilder>> StudentAttendanceService::builder() {
    auto asking = registration_.current();
    const std::optional<RegisteredDevice> device = co_await std::move(asking);
    if (!device) throw AttendanceClientError(AttendanceClientError::notRegistered);
    // The clock lambda captures this, so the builder must not outlive the service; the callers
    // keep it as a local.
    co_return std::make_unique<EvidenceBuilder>(
        device->id, keys_, evidence_, [this] { return clock_.now(); }, newUuid_);
}

// The arguments are taken by value so that they live in the coroutine across its suspensions. The
// receipt is attached only after the gateway has answered; when submit throws, the stored event
// stays without one.
QCoro::Task<> StudentAttendanceService::vouch(QString service, EvidenceEnvelope envelope) {
    auto submitting = gateway_.submit(service, envelope.toWire(), envelope.eventHash);
    const Json receipt = co_await std::move(submitting);
    auto attaching = evidence_.attachReceipt(envelope.eventUuid(), receipt);
    co_await std::move(attaching);
}

QCoro::Task<ScanResult> StudentAttendanceService::recordScan(QString token) {
    // Taken before the first co_await, so a slow refresh does not age the token.
    const QDateTime scannedAt = clock_.now();
    // The key that checks the signature belongs to the session, so the id has to be read before it
    // can be verified. It serves only to look the session up.
    const std::optional<QString> sessionId = unverifiedSessionId(token);
    if (!sessionId) throw AttendanceClientError(AttendanceClientError::qrInvalid);
    const CachedBundle cached = co_await bundle();
    const StudentSessionInfo* session = cached.find(*sessionId);
    if (session == nullptr) throw AttendanceClientError(AttendanceClientError::unknownSession);
    requireLive(*session, cached, QStringLiteral("qr"));
    const std::optional<ScannedChallenge> challenge = verifyQrNow(token, session->publicKey);
    if (!challenge) throw AttendanceClientError(AttendanceClientError::qrInvalid);
    const qint64 current = slotFor(cached.serverNow(scannedAt), session->stepSeconds);
    // One slot either way is accepted. With 15 s steps and a server 90 s ahead, the current slot
    // is 6 past the device's own, so a token 6 slots ahead of the device clock has difference 0.
    if (std::llabs(challenge->slot - current) > 1) throw AttendanceClientError(AttendanceClientError::qrExpired);
    const std::unique_ptr<EvidenceBuilder> events = co_await builder();
    const QMap<QString, QString> nonce{{QStringLiteral("nonce"), challenge->nonce}};
    auto recordingQr = events->record(nonce, QStringLiteral("qr"), session->id, challenge->slot);
    const EvidenceEnvelope qr = co_await std::move(recordingQr);
    // The qr event is already recorded here; without a gateway in the token or wifi_local in the
    // session the scan still succeeds, with gatewayOk false.
    if (!challenge->gatewayService || !session->methods.contains(QStringLiteral("wifi_local"))) co_return ScanResult{};
    try {
        // The wifi_local event is made only once the qr receipt is stored. A refusal here leaves
        // one event and no receipt; a refusal of the second vouch leaves two events and one
        // receipt. Only GatewayError is absorbed.
        co_await vouch(*challenge->gatewayService, qr);
        auto recordingLocal = events->record(nonce, QStringLiteral("wifi_local"), session->id, challenge->slot);
        const EvidenceEnvelope local = co_await std::move(recordingLocal);
        co_await vouch(*challenge->gatewayService, local);
    } catch (const GatewayError& error) {
        qCInfo(lcCheckIn) << "The classroom gateway did not vouch:" << error.toString();
        co_return ScanResult{};
    }
    co_return ScanResult{true};
}

QCoro::Task<EvidenceEnvelope> StudentAttendanceService::recordCode(QString sessionId, QString code, QDateTime startedAt) {
    const CachedBundle cached = co_await bundle();
    const StudentSessionInfo* session = cached.find(sessionId);
    if (session == nullptr) throw AttendanceClientError(AttendanceClientError::unknownSession);
    requireLive(*session, cached, QStringLiteral("code"));
    const std::unique_ptr<EvidenceBuilder> events = co_await builder();
    // The end of the session was checked against the present, but the slot comes from startedAt,
    // so slow typing does not move the evidence to a later slot.
    const qint64 slot = slotFor(cached.serverNow(startedAt), session->stepSeconds);
    auto recording = events->record({{QStringLiteral("code"), code}}, QStringLiteral("code"), session->id, slot);
    co_return co_await std::move(recording);
}

}  // namespace nuvra::attendance
