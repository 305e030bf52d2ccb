#pragma once

namespace nuvra::sandbox {
class SandboxServer;
}

namespace nuvra::sandbox::laboratory {

// The test catalog: definitions with their versions, the draft, publish and
// retire lifecycle, template import; seeds the demo catalog once.
void registerCatalogEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox::laboratory
