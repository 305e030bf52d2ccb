#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// The laboratory family of the stand-in (requests, collection visits,
// samples, tests, results, report templates and reporting) with its demo
// data. Every call checks its right at the named facility.
void registerLaboratoryEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
