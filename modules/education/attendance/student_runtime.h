#pragma once

#include "modules/education/attendance/data/bundle_cache.h"
#include "modules/education/attendance/data/device_registration.h"
#include "modules/education/attendance/data/education_data_forward.h"
#include "modules/education/attendance/data/evidence_blob_store.h"
#include "modules/education/attendance/data/evidence_store.h"
#include "modules/education/attendance/data/student_attendance_service.h"
#include "modules/education/attendance/education_user_services.h"
#include "modules/education/attendance/methods/io_gateway_transport.h"
#include "modules/education/attendance/sync/attendance_sync_service.h"
#include "modules/education/attendance/sync/offline_coordinator.h"
#include "platform/attendance_crypto/device_key.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <memory>

namespace nuvra::attendance {

// What one student's runtime is built from.
struct StudentRuntimeSetup {
    SecureStore* protectedStore = nullptr;  // must outlive the runtime
    Clock* clock = nullptr;                 // must outlive the runtime
    QString appDataFolder;
    QString tenantId;
    QString userId;
    PlatformApiClient client;
};

// The signed-in student's attendance services, one set per process and user.
// Every education key and the evidence file are the user's own; a cleared
// session or another user drops the runtime and stops its loop.
class StudentRuntime : public EducationUserServices {
public:
    // The signed-in user's runtime, built once (callers during a build share it).
    static QCoro::Task<std::shared_ptr<StudentRuntime>> ensure();
    // The same for an explicit setup (the one `ensure` makes from the identity runtime).
    static QCoro::Task<std::shared_ptr<StudentRuntime>> ensureFor(StudentRuntimeSetup setup);
    // `given` when there is one, else the signed-in user's (see `ensure`).
    static QCoro::Task<std::shared_ptr<StudentRuntime>> givenOrEnsure(std::shared_ptr<StudentRuntime> given);
    // Stops the loop and forgets the runtime; holders keep theirs until they let go.
    static void drop();

    explicit StudentRuntime(StudentRuntimeSetup setup);
    ~StudentRuntime();

    QString evidencePath() const { return blobs.path(); }

    SoftwareDeviceKeyService deviceKeys;
    FileEvidenceBlobStore blobs;
    EvidenceStore evidence;
    DeviceRegistrationService registration;
    AttendanceSyncService sync;
    BundleCache bundles;
    IoGatewayTransport gatewayTransport;
    StudentAttendanceService student;
    OfflineCoordinator offline;

private:
    static QCoro::Task<std::shared_ptr<StudentRuntime>> build(StudentRuntimeSetup setup);
    QCoro::Task<> open();
};

}  // namespace nuvra::attendance
