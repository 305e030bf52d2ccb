#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// The organization's facility memberships under
// "/api/v1/organizations/memberships/": counts, the list, audit events
// and status changes. Seeds the demo statuses and roles once.
void registerMembershipEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
