#pragma once

namespace nuvra::sandbox {
class SandboxServer;
}

namespace nuvra::sandbox::enterprise {

// The organization record: dashboard statistics, detail and partial update.
void registerEnterpriseEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox::enterprise

namespace nuvra::sandbox {
using enterprise::registerEnterpriseEndpoints;
}
