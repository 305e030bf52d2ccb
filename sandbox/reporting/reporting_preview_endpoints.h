#pragma once

namespace nuvra::sandbox {
class SandboxServer;

// Previews of unsaved and saved queries and the validation of a binding.
void registerReportingPreviewEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
