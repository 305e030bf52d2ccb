#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::security {

// Once per database: an expired and an invalid assignment, one with a
// lower-case scope type and only a scope code, a rule stored by route path,
// a unit of the laboratory, and audit rows a reader must cope with.
void seedDemoSecurityBranches(SandboxServer& server);
// Once per database: custom roles enough for three registry pages, with
// their creation events.
void seedDemoRoleRegistry(SandboxServer& server);

}  // namespace nuvra::sandbox::security
