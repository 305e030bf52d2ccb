#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// The people registry of the caller's organization: a page of persons, one
// person, and (for roles the "people_registry" screen allows) create and
// update. Persons linked to a user account are read-only. Adds the demo
// persons first, after the user-account lookup data.
void registerPeopleEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
