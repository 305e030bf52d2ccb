/*
 * Builds a student's whole check-in path over one API object, one clock and one evidence fixture.
 * What the attendance service records goes into the fixture's store, and the sync service uploads
 * from that same store. A test therefore registers a device first, records, then flushes.
 */
#pragma once

// One student's client services against the in-process stand-in, shared by
// the education family's tests.

#include "modules/education/attendance/data/bundle_cache.h"
#include "modules/education/attendance/data/device_registration.h"
#include "modules/education/attendance/data/evidence_test_support.h"
#include "modules/education/attendance/data/student_attendance_service.h"
#include "modules/education/attendance/infrastructure/education_api.h"
#include "modules/education/attendance/methods/io_gateway_transport.h"
#include "modules/education/attendance/sync/attendance_sync_service.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/stand_in_education_api_test_support.h"
#include "sandbox/sandbox_server.h"

#include <memory>
#include <vector>

namespace nuvra::sandbox::education {

namespace att = nuvra::attendance;

struct StudentClient : StandInEducationApi {
    // The base class is built first, so api and clock exist here. Registration and bundles must be
    // made before the service, which dereferences both.
    StudentClient(SandboxServer& server, const QString& userId, quint16 port) : StandInEducationApi(server, userId, port) {
        registration = std::make_unique<att::DeviceRegistrationService>(*api, keys, log.secrets, QStringLiteral("ANDROID"));
        bundles = std::make_unique<att::BundleCache>(*api, log.secrets, clock);
        service = std::make_unique<att::StudentAttendanceService>(keys, *log.store, *registration, *bundles, clock, transport);
        sync = std::make_unique<att::AttendanceSyncService>(*api, *log.store);
    }

    // Declared before keys, which is initialised from log.secrets. The services come last and are
    // therefore destroyed first, before the objects they were given.
    att::testing::EvidenceFixture log;
    att::SoftwareDeviceKeyService keys{log.secrets};
    att::IoGatewayTransport transport;
    std::unique_ptr<att::DeviceRegistrationService> registration;
    std::unique_ptr<att::BundleCache> bundles;
    std::unique_ptr<att::StudentAttendanceService> service;
    std::unique_ptr<att::AttendanceSyncService> sync;
};

}  // namespace nuvra::sandbox::education
