#pragma once

namespace nuvra::sandbox {

class SandboxServer;

// Codes, types, categories, contacts and identifier maps for the demo
// facilities (one without an address, one pending). Once per database.
void seedFacilityRegistryDemoData(SandboxServer& server);

}  // namespace nuvra::sandbox
