#pragma once

#include "sandbox/sandbox_forward.h"

// The laboratory's route families beside the requests and visits of
// laboratory_endpoints.cpp, which registers them all.

namespace nuvra::sandbox::laboratory {

// The test catalog: definitions with their versions, the draft, publish and
// retire lifecycle, template import; seeds the demo catalog once.
void registerCatalogEndpoints(SandboxServer& server);

// Samples: lists, reception tasks, the lifecycle with its custody chain,
// bulk accept and direct intake; seeds the demo samples once.
void registerSampleEndpoints(SandboxServer& server);

// Tests (page, start, runtime schema, drafts, review chain), result sets,
// report generation and the report documents; seeds the demo result sets once.
void registerResultEndpoints(SandboxServer& server);

// Report templates of catalog versions, the analytics query and the command
// center, computed from the stored laboratory data.
void registerReportingEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox::laboratory
