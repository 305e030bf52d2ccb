#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

#include <vector>

namespace nuvra::sandbox {

struct DemoAccount {
    QString email;
    QString roleCode;
    QString displayName;
    QString scope;  // where the membership applies, for the start-up listing
};

// Fixed ids of the demo directory, so scripts and docs can name them.
namespace demo {
inline const QString tenantId = QStringLiteral("6f1c2a10-0000-4000-8000-000000000001");
inline const QString organizationId = QStringLiteral("6f1c2a10-0000-4000-8000-000000000010");
inline const QString laboratoryFacilityId = QStringLiteral("6f1c2a10-0000-4000-8000-000000000100");
inline const QString educationFacilityId = QStringLiteral("6f1c2a10-0000-4000-8000-000000000200");
inline const QString adminEmail = QStringLiteral("admin@demo.nuvra.local");
}  // namespace demo

const std::vector<DemoAccount>& demoAccounts();

// Loads the demo tenant, organization, facilities and one user per role
// unless the database already holds them. True when it seeded now.
bool seedDemoData(SandboxDatabase& db, ResourceStore& resources, UserDirectory& users, const QString& password);

}  // namespace nuvra::sandbox
