#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// Previews of unsaved and saved queries and the validation of a binding.
void registerReportingPreviewEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
