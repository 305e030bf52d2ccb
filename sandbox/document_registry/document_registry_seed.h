#pragma once

namespace nuvra::sandbox {
class SandboxServer;
}

namespace nuvra::sandbox::document_registry {

// Three schemes of the demo tenant, made through the registry's own rules
// unless they are there already: one published with a newer draft, one
// whose versions are all published or retired, one deprecated.
void seedDocumentRegistryDemo(SandboxServer& server);

}  // namespace nuvra::sandbox::document_registry
