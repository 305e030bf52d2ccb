#pragma once

// The security stand-in of the laboratory's route tests: each test registers
// its families, then calls as a demo user at a laboratory facility.

#include "sandbox/security/security_test_support.h"

namespace nuvra::sandbox::labtest {

using LaboratoryCallerStandIn = security::testsupport::SecurityStandIn;

}  // namespace nuvra::sandbox::labtest
