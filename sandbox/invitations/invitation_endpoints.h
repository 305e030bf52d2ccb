#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// The organization's facility access invitations under
// "/api/v1/organizations/invitations/": counts, the list, audit events,
// the user check, creation and the lifecycle actions. Seeds the demo
// invitations once.
void registerInvitationEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
