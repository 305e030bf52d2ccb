#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// The user-account lookups: the identity registry's account list and one
// account, and the accounts assignable in a facility. Both list only
// accounts with a membership in the caller's organization. Adds the
// lookup demo data first.
void registerAccountLookupEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
