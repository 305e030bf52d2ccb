#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

inline constexpr const char* profileSessionsTable = "profile_sessions";

// The caller's sign-in sessions as devices (one per token family), ending
// one of the others, and the caller's password change.
void registerProfileSessionEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
