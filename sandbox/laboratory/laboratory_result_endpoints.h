#pragma once

namespace nuvra::sandbox {
class SandboxServer;
}

namespace nuvra::sandbox::laboratory {

// Tests (page, start, runtime schema, drafts, review chain), result sets,
// report generation and the report documents; seeds the demo result sets once.
void registerResultEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox::laboratory
