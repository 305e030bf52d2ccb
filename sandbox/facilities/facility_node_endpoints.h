#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// A facility's organizational units: the registry page and the flat tree,
// for callers who belong to the named facility. Seeds the demo units first.
void registerFacilityNodeEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
