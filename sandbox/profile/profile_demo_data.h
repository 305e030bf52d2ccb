#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

namespace profiledemo {
inline constexpr const char* laptopSessionId = "6f1c2a10-0000-4000-8000-000000028001";
inline constexpr const char* phoneSessionId = "6f1c2a10-0000-4000-8000-000000028002";
inline constexpr const char* tabletSessionId = "6f1c2a10-0000-4000-8000-000000028003";
}  // namespace profiledemo

// The administrator's address, locked national id and three earlier
// sign-ins (one on a phone). Added once, after the people demo data.
void seedProfileDemoData(SandboxServer& server);

}  // namespace nuvra::sandbox
