#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::tasks {

// The name of the person or work group a routing policy of `tenant` sends
// its tasks to, as it stands now; the stored display text for a queue or
// when the target is no longer known.
QString policyTargetName(SandboxServer& server, const QString& tenant, const Json& policy);

// The policy as listed: its target's display text is that name.
Json withTargetName(SandboxServer& server, const QString& tenant, Json policy);

}  // namespace nuvra::sandbox::tasks
