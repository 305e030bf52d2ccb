#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::security {

// The laboratory unit the demo branches add.
inline const QString kDemoHematologyUnitId = QStringLiteral("6f1c2a10-0000-4000-8000-000000000110");

// Once per database: an expired and an invalid assignment, one with a
// lower-case scope type and only a scope code, a rule stored by route path,
// a unit of the laboratory, and audit rows a reader must cope with.
void seedDemoSecurityBranches(SandboxServer& server);
// Once per database: custom roles enough for three registry pages, with
// their creation events.
void seedDemoRoleRegistry(SandboxServer& server);

}  // namespace nuvra::sandbox::security
