#pragma once

namespace nuvra::sandbox {
class SandboxServer;
}

namespace nuvra::sandbox::laboratory {

// Report templates of catalog versions, the analytics query and the command
// center, computed from the stored laboratory data.
void registerReportingEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox::laboratory
