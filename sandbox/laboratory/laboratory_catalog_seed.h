#pragma once

namespace nuvra::sandbox {
class SandboxServer;
}

namespace nuvra::sandbox::laboratory {

inline constexpr char kCatalogDefinitions[] = "laboratory_catalog_definitions";

// The demo catalog of the Central Laboratory, once: five published tests in
// facility and organization scope, one draft and one deprecated definition.
void seedCatalogDemo(SandboxServer& server);

}  // namespace nuvra::sandbox::laboratory
