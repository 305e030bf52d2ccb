#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::laboratory {

// Each file a request's attachments name is one the caller uploaded or one
// the request already holds (`held`). 400 FILE_NOT_FOUND for a file the
// store does not have, 403 for someone else's.
void requireOwnAttachments(SandboxServer& server, const Caller& caller, const Json& attachments,
                           const Json& held = Json::array());

}  // namespace nuvra::sandbox::laboratory
