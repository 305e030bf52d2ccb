#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// The theme-package family ("/api/v1/organizations/theme-packages/": list,
// detail, published version, upsert, publish, activate, restore draft) and
// the appearance preference PATCH of the identity service; seeds the demo
// organization's appearance policy and the "ocean-teal" family.
void registerThemeEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
