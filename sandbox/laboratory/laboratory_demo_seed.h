#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::laboratory {

inline constexpr char kRequests[] = "laboratory_requests";
inline constexpr char kVisits[] = "laboratory_collection_visits";
inline constexpr char kParties[] = "laboratory_external_parties";

// The Central Laboratory's requests in every intake and processing state,
// one field collection with its visit, and the external parties. Once.
void seedLaboratoryDemo(SandboxServer& server);

}  // namespace nuvra::sandbox::laboratory
