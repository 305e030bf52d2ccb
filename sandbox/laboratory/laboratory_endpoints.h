#pragma once

namespace nuvra::sandbox {

class SandboxServer;

// The laboratory requests and collection visits of the stand-in, with their
// demo data. Every call checks its right at the named facility.
void registerLaboratoryEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
