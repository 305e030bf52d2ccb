#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// The signed-in user's own profile (over their person row), avatar
// pictures, sign-in sessions and password. Every call acts on the caller
// alone. Seeds the demo address, locks and sessions first.
void registerProfileEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
