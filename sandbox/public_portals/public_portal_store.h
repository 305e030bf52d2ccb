#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::public_portals {

inline constexpr const char* portalsCollection = "public_portals";
// The public services each facility offers, which portals place.
inline constexpr const char* servicesCollection = "portal_facility_services";

// The Central Laboratory's live portal (blocks in four languages, four
// services, one hidden) and the Education Department's never saved one;
// the Field Collection Office has none. Once.
void seedPublicPortalDemo(SandboxServer& server);

}  // namespace nuvra::sandbox::public_portals
