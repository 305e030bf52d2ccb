#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::education {

// Stores as CLOSED every open session whose time has run out, closed at its
// planned end, so it counts like a session the teacher closed.
void closeExpiredSessions(SandboxDatabase& db);

}  // namespace nuvra::sandbox::education
