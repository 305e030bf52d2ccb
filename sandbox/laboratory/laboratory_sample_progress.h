#pragma once

#include "platform/common/json.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::laboratory {

// Stores a changed test, writes it into its request's copy, and lets the
// samples allocated to it follow: each allocation reads the test's status, an
// accepted sample whose test started is processing, and a sample whose tests
// are all completed reads "COMPLETED".
void saveTestAndFollowSamples(SandboxServer& server, const ResourceRow& row, const Json& test);

}  // namespace nuvra::sandbox::laboratory
