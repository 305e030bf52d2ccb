#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::laboratory {

inline constexpr char kDemoCubeDefinitionId[] = "6f1c2a10-0000-4000-8000-000000008400";
inline constexpr char kDemoCubeVersionId[] = "6f1c2a10-0000-4000-8000-000000008401";
inline constexpr char kDemoGlobalVersionId[] = "6f1c2a10-0000-4000-8000-000000008411";
inline constexpr char kDemoArchivedVersionId[] = "6f1c2a10-0000-4000-8000-000000008431";

// The rest of the demo catalog, once: a facility test that requests use and
// whose configuration fills every builder tab (ranges, methods, milestones,
// turnaround), global and platform templates, and an archived test.
void seedCatalogScopeDemo(SandboxServer& server);

}  // namespace nuvra::sandbox::laboratory
