#pragma once

namespace nuvra::sandbox {
class SandboxServer;
}

namespace nuvra::sandbox::document_registry {

// /api/v1/document-registry/schemes/ (list, create) and
// /api/v1/document-registry/scheme-versions/{version_id}/publish/, with the demo schemes.
void registerDocumentRegistryEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox::document_registry

namespace nuvra::sandbox {
using document_registry::registerDocumentRegistryEndpoints;
}
