#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// The organization's applications registry under
// "/api/v1/organizations/applications/": the installed list, its counts and
// details, the platform and studio catalogues, registration, the lifecycle
// moves and unregistering. Seeds the demo installations once.
void registerApplicationEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
