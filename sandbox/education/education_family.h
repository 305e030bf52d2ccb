#pragma once

#include "sandbox/education/education_seed.h"
#include "sandbox/sandbox_forward.h"

#include <vector>

namespace nuvra::sandbox::education {

struct EducationSettings {
    // The slot length of sessions opened from now on; short slots let a test
    // see a token expire without waiting half a minute.
    int slotSeconds = 15;
};

// The education family of the stand-in: its tables and demo data. Gives the
// claim codes made at this start, to be printed once.
std::vector<ClaimCode> registerEducation(SandboxServer& server, EducationSettings settings = {});

}  // namespace nuvra::sandbox::education
