#pragma once

namespace nuvra::sandbox {

class SandboxServer;

// The Central Laboratory's own appearance policy at revision 1, once per database.
void seedFacilityPolicyDemo(SandboxServer& server);

}  // namespace nuvra::sandbox
