#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::organization {

// Once per database: departments with managers and staff counts, three
// levels deep, under the demo organization.
void seedOrganizationStructure(SandboxServer& server);

}  // namespace nuvra::sandbox::organization
