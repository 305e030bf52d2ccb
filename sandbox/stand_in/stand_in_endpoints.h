#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// Every endpoint family the stand-in serves, as the server program adds them.
void registerStandInEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
