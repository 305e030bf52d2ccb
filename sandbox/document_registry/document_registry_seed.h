#pragma once

namespace nuvra::sandbox {
class SandboxServer;
}

namespace nuvra::sandbox::document_registry {

// The demo tenant's registry, made through the registry's own rules unless
// it is there already: three schemes (one published with a newer draft, one
// whose versions are all published or retired, one deprecated), twelve
// bindings over the five scopes and 25 ledger entries of both facilities.
void seedDocumentRegistryDemo(SandboxServer& server);

}  // namespace nuvra::sandbox::document_registry
