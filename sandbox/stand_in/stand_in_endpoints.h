#pragma once

namespace nuvra::sandbox {

class SandboxServer;

// Every endpoint family the stand-in serves, as the server program adds them.
void registerStandInEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
