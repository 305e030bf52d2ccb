#pragma once

#include "modules/education/attendance/data/evidence_envelope.h"
#include "modules/education/attendance/methods/ble_scanner.h"
#include "modules/education/attendance/methods/gateway_client.h"
#include "modules/education/attendance/methods/nfc_reader.h"

#include <QDateTime>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

namespace nuvra {
class Clock;
}

namespace nuvra::attendance {

class BundleCache;
class DeviceKeyService;
class DeviceRegistrationService;
class EvidenceBuilder;
class EvidenceStore;
class GatewayTransport;
struct CachedBundle;
struct StudentSessionInfo;

struct ScanResult {
    // The classroom gateway accepted the evidence and both receipts are stored.
    bool gatewayOk = false;
};

// Turns a scanned QR token or a typed code into signed evidence, vouched for
// by the classroom gateway when the session has one. Refusals are
// AttendanceClientErrors; a GatewayError never fails a scan.
class StudentAttendanceService {
public:
    using NewUuid = std::function<QString()>;

    // How long a check-in waits for a fresh bundle when a stored one can serve.
    static constexpr std::chrono::milliseconds kRefreshWait{5000};

    // Everything given must outlive the service.
    StudentAttendanceService(DeviceKeyService& keys, EvidenceStore& evidence, DeviceRegistrationService& registration,
                             BundleCache& bundles, Clock& clock, GatewayTransport& gatewayTransport, NewUuid newUuid = {});
    ~StudentAttendanceService();

    // The slot is judged at the moment of the call, with the bundle's clock offset.
    QCoro::Task<ScanResult> recordScan(QString token);
    // The slot is the one in which the student started typing.
    QCoro::Task<EvidenceEnvelope> recordCode(QString sessionId, QString code, QDateTime startedAt);

private:
    QCoro::Task<CachedBundle> bundle();
    void requireLive(const StudentSessionInfo& session, const CachedBundle& bundle, const QString& method) const;
    QCoro::Task<std::unique_ptr<EvidenceBuilder>> builder();
    QCoro::Task<> vouch(QString service, EvidenceEnvelope envelope);

    DeviceKeyService& keys_;
    EvidenceStore& evidence_;
    DeviceRegistrationService& registration_;
    BundleCache& bundles_;
    Clock& clock_;
    GatewayClient gateway_;
    NewUuid newUuid_;
    PluginBleScanner bleScanner_;
    PluginNfcReader nfcReader_;
};

}  // namespace nuvra::attendance
