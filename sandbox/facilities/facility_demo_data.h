#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// Codes, types, categories, contacts and identifier maps for the demo
// facilities (one without an address, one pending). Once per database.
void seedFacilityRegistryDemoData(SandboxServer& server);

}  // namespace nuvra::sandbox
