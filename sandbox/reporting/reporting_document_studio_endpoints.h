#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// The document-studio template list and detail of the caller's tenant and
// organization: shared templates and the caller's own private ones. Seeds
// the demo templates (a valid one, an inactive one, an unvalidated one).
void registerDocumentStudioAssetEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
