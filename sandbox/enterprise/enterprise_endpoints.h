#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::enterprise {

// The organization record: dashboard statistics, detail and partial update.
void registerEnterpriseEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox::enterprise

namespace nuvra::sandbox {
using enterprise::registerEnterpriseEndpoints;
}
