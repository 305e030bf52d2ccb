/*
 * Puts the right check in place before anything else, then seeds the base data, the demo branches
 * and the role registry, and finally registers the four endpoint groups.
 */
#include "sandbox/security/security_endpoints.h"

#include "sandbox/security/demo_security_seed.h"
#include "sandbox/security/security_store.h"

namespace nuvra::sandbox::security {

void registerSecurityEndpoints(SandboxServer& server) {
    installRightCheck(server);
    ensureSeeded(server);
    seedDemoSecurityBranches(server);
    seedDemoRoleRegistry(server);
    registerRoleEndpoints(server);
    registerAccessRuleEndpoints(server);
    registerAssignmentEndpoints(server);
    registerPolicyEndpoints(server);
}

}  // namespace nuvra::sandbox::security
