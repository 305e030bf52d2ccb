#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// A facility's work-launch configuration over the home launcher's application
// assignments: read it, assign, enable or disable, rename and remove.
void registerFacilityWorkLaunchEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
