#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// GET and PATCH of ".../organizations/{org}/appearance-policy/" and
// ".../facilities/{fac}/appearance-policy/": the stored policy with its
// revision; a PATCH merges the given keys when it names the stored revision.
void registerAppearancePolicyEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
