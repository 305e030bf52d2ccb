#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// The identifications service: label templates, print jobs, resolving a
// token inside the caller's tenant, and the public document verification
// (signed document tokens, limited per address). Adds its demo tokens first.
void registerIdentificationEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
