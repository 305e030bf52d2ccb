#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

// The identity calls of the session: context, context switch, token
// refresh with rotation, logout.
void registerIdentityEndpoints(SandboxServer& server);

// Lifetimes of the tokens the identity endpoints issue.
inline constexpr int kAccessTokenLifetimeSeconds = 900;
inline constexpr int kRefreshTokenLifetimeSeconds = 7 * 24 * 3600;

}  // namespace nuvra::sandbox
