#pragma once

// The security stand-in of the laboratory's route tests: each test registers
// its families, then calls as a demo user at a laboratory facility.

#include "sandbox/demo_seed.h"
#include "sandbox/security/security_test_support.h"

#include <QString>

namespace nuvra::sandbox::labtest {

class LaboratoryCallerStandIn : public security::testsupport::SecurityStandIn {
protected:
    // Signs in as `userId` with the demo tenant and `facility` in the context headers.
    void at(const QString& userId, const QString& facility = demo::laboratoryFacilityId) {
        signInAs(userId);
        client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
        client.setHeader("X-Facility-Id", facility.toUtf8());
    }
};

}  // namespace nuvra::sandbox::labtest
