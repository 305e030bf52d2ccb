/*
 * Passes the server on to registerHealthEndpoints, its one registration call.
 */
#include "sandbox/endpoints.h"

namespace nuvra::sandbox {

void registerEndpoints(SandboxServer& server) { registerHealthEndpoints(server); }

}  // namespace nuvra::sandbox
