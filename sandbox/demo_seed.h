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

// The demo users, one a role.
namespace users {
inline const QString admin = QStringLiteral("6f1c2a10-0000-4000-8000-000000001001");
inline const QString labAdmin = QStringLiteral("6f1c2a10-0000-4000-8000-000000001002");
inline const QString technician = QStringLiteral("6f1c2a10-0000-4000-8000-000000001003");
inline const QString departmentHead = QStringLiteral("6f1c2a10-0000-4000-8000-000000001004");
inline const QString teacher = QStringLiteral("6f1c2a10-0000-4000-8000-000000001005");
inline const QString student = QStringLiteral("6f1c2a10-0000-4000-8000-000000001006");
inline const QString labReviewer = QStringLiteral("6f1c2a10-0000-4000-8000-000000001007");
inline const QString labDirector = QStringLiteral("6f1c2a10-0000-4000-8000-000000001008");
inline const QString labViewer = QStringLiteral("6f1c2a10-0000-4000-8000-000000001009");
}  // namespace users
}  // namespace demo

const std::vector<DemoAccount>& demoAccounts();

// Loads the demo tenant, organization, facilities and one user per role
// unless the database already holds them. True when it seeded now.
bool seedDemoData(SandboxDatabase& db, ResourceStore& resources, UserDirectory& users, const QString& password);

}  // namespace nuvra::sandbox
