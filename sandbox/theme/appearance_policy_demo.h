#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// The Central Laboratory's own appearance policy at revision 1 (no theme of
// its own yet), once per database.
void seedFacilityPolicyDemo(SandboxServer& server);

}  // namespace nuvra::sandbox
