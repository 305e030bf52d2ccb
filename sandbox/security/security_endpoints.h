#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::security {

// Roles, grants, rules, overrides, the preview, role assignments, policies
// and the audit log; every right check goes through the store's one access
// function.
void registerSecurityEndpoints(SandboxServer& server);

void registerRoleEndpoints(SandboxServer& server);
void registerAccessRuleEndpoints(SandboxServer& server);
void registerAssignmentEndpoints(SandboxServer& server);
void registerPolicyEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox::security

namespace nuvra::sandbox {
using security::registerSecurityEndpoints;
}
