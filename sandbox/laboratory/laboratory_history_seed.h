#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::laboratory {

// Finished work of the demo laboratory's last 90 days, kept for its reports:
// one record per test with the moments of its request, sample and result.
inline constexpr char kHistory[] = "laboratory_history";

// The history once, relative to the moment of seeding: a few tests a day over
// eleven test codes, some late against their due time, some samples rejected.
void seedLaboratoryHistory(SandboxServer& server);

}  // namespace nuvra::sandbox::laboratory
