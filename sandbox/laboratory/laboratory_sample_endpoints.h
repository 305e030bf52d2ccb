#pragma once

namespace nuvra::sandbox {
class SandboxServer;
}

namespace nuvra::sandbox::laboratory {

// Samples: lists, reception tasks, the lifecycle with its custody chain,
// bulk accept and direct intake; seeds the demo samples once.
void registerSampleEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox::laboratory
