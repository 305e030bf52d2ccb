#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// The home launcher's calls: the authenticated home projection, the launch
// of an application assignment, facility activation and the answers to an
// invitation. Adds the home demo data first.
void registerHomeEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
