#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// Template writes: POST creates at revision 1; PATCH changes and DELETE
// deactivates, each only at the revision and definition hash the caller
// last read.
void registerDocumentStudioAssetWrites(SandboxServer& server);

}  // namespace nuvra::sandbox
