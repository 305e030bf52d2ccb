#pragma once

#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// The person row of the caller's account, made on first use when the
// people registry holds none.
ResourceRow ownPersonRow(SandboxServer& server, const Caller& caller);
// The name the person goes by: the display name, else the parts of the legal name.
QString shownNameOf(const Json& person);
// The projection the profile screen reads, from that row.
Json profileProjection(const Caller& caller, const ResourceRow& row);

}  // namespace nuvra::sandbox
