#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// The facility registry: list, detail, edit, creation, bulk deactivation,
// types, categories and statistics, scoped to the caller's facilities.
// Adds the registry's demo fields to the landed facilities first.
void registerFacilityEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
