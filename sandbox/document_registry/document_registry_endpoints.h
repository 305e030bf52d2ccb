#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::document_registry {

// /api/v1/document-registry/: schemes/ (list, create), scheme-versions/{version_id}/publish/,
// bindings/ (list, create, switch on or off) and ledger/ (read only), with their demo data.
void registerDocumentRegistryEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox::document_registry

namespace nuvra::sandbox {
using document_registry::registerDocumentRegistryEndpoints;
}
