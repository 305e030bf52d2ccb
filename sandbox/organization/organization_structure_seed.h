#pragma once

namespace nuvra::sandbox {
class SandboxServer;
}

namespace nuvra::sandbox::organization {

// Once per database: departments with managers and staff counts, three
// levels deep, under the demo organization.
void seedOrganizationStructure(SandboxServer& server);

}  // namespace nuvra::sandbox::organization
