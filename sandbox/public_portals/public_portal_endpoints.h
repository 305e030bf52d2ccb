#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::public_portals {

// /api/v1/public-portals/portals/by-facility/{facility_id}/ and
// /api/v1/public-portals/{portal_id}/ services/, draft/ and preview/, with
// the demo portals.
void registerPublicPortalEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox::public_portals

namespace nuvra::sandbox {
using public_portals::registerPublicPortalEndpoints;
}
