#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// Create, edit, move and delete of a facility's units, for organization
// administrators who may manage the facility.
void registerFacilityNodeWrites(SandboxServer& server);

}  // namespace nuvra::sandbox
