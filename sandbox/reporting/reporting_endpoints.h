#pragma once

namespace nuvra::sandbox {
class SandboxServer;

// The reporting service's semantic catalog, data sources and saved queries.
void registerReportingEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
