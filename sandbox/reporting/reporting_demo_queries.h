#pragma once

#include "platform/common/json.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"

#include <vector>

namespace nuvra::sandbox::reporting {

inline constexpr char kSavedQueries[] = "reporting_saved_queries";

// The demo organization's saved queries: a table, a count, a chart, one with
// a runtime parameter, one with a "[Material]" token, one of another
// application family, a register with a field of every column type, a count
// of the laboratory family and one that may not be used.
std::vector<Json> demoSavedQueries();

// Stores them at the demo laboratory unless the organization holds saved queries already.
void seedDemoSavedQueries(SandboxServer& server);

// Whether the caller holds the report view right where the saved query lives
// (its facility, else its organization), whatever facility the request names.
bool savedQueryReadable(SandboxServer& server, const Caller& caller, const ResourceRow& row);

}  // namespace nuvra::sandbox::reporting
