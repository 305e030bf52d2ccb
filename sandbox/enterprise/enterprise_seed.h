#pragma once

#include "sandbox/demo_seed.h"

#include <QString>

#include <vector>

namespace nuvra::sandbox {
class SandboxServer;
}

namespace nuvra::sandbox::enterprise {

inline const QString secondOrganizationId = QStringLiteral("6f1c2a10-0000-4000-8000-000000000020");
inline const QString platformAdminId = QStringLiteral("6f1c2a10-0000-4000-8000-000000001010");

// The accounts this family adds to the demo directory.
const std::vector<DemoAccount>& enterpriseDemoAccounts();

// Once per database: the demo organization's profile, branding and
// settings; a second organization with branding as JSON text and no
// settings; a platform administrator in both.
void seedEnterpriseDemo(SandboxServer& server);

}  // namespace nuvra::sandbox::enterprise
