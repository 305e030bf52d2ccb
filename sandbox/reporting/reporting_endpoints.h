#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// The reporting service's semantic catalog, data sources and saved queries.
void registerReportingEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
