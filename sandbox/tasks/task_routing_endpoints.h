#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::tasks {

// Creating queues and routing policies and switching them on or off. The
// body names only the caller's tenant and a scope of theirs, references
// name entries of the tenant, codes are unique in the tenant and every
// write needs "organization.manage".
void registerTaskRoutingEndpoints(SandboxServer& server);

// An organization-wide queue and routing policies at the organization and
// the laboratory (one applied on its own, one without a display text), once.
void seedDemoTaskRouting(SandboxServer& server);

}  // namespace nuvra::sandbox::tasks
