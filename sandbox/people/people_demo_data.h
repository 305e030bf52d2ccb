#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

inline constexpr const char* personsCollection = "people_persons";

// A person for every demo account that names one (linked, read-only) and
// persons without accounts in every status, enough for two pages of 20.
// Added once, unless the database holds them.
void seedPeopleDemoData(SandboxServer& server);

}  // namespace nuvra::sandbox
