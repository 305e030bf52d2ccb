#pragma once

#include "sandbox/demo_seed.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

#include <vector>

namespace nuvra::sandbox::enterprise {

// The home launcher's second organization.
inline const QString& secondOrganizationId = homedemo::healthOrganizationId;
inline const QString platformAdminId = QStringLiteral("6f1c2a10-0000-4000-8000-000000001010");

// The accounts this family adds to the demo directory.
const std::vector<DemoAccount>& enterpriseDemoAccounts();

// Once per database: the demo organization's profile, branding and
// settings; branding as JSON text and no settings for the second
// organization (when the home data added it); a platform administrator in
// every demo organization.
void seedEnterpriseDemo(SandboxServer& server);

}  // namespace nuvra::sandbox::enterprise
