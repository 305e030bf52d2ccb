#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::laboratory {

// The request lines of a create or edit body. Each names a catalogue version
// of the caller's organization ("test_version_uuid"); the line carries that
// test's code and names. 400 for a version the catalogue does not hold.
Json requestItemsOf(SandboxServer& server, const Caller& caller, const Json& body, const QString& requestId);

}  // namespace nuvra::sandbox::laboratory
