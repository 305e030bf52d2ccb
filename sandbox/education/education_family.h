#pragma once

#include "sandbox/education/education_seed.h"

#include <vector>

namespace nuvra::sandbox {
class SandboxServer;
}

namespace nuvra::sandbox::education {

// The education family of the stand-in: its tables and demo data. Gives the
// claim codes made at this start, to be printed once.
std::vector<ClaimCode> registerEducation(SandboxServer& server);

}  // namespace nuvra::sandbox::education
