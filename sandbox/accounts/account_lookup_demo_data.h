#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

// Lookup details of user accounts the users table does not carry.
inline constexpr const char* accountProfilesCollection = "user_account_profiles";

namespace accountdemo {
inline const QString lockedUserId = QStringLiteral("6f1c2a10-0000-4000-8000-000000004001");
inline const QString namelessUserId = QStringLiteral("6f1c2a10-0000-4000-8000-000000004002");
}  // namespace accountdemo

// The display name of a role code ("ORG_ADMIN" -> "Organization Administrator").
QString roleDisplayName(const QString& roleCode);

// Profiles for the demo users and lookup-only accounts (who cannot sign in:
// no demo password, a random one) in the demo organization, enough for a
// second page of 20. Added once, unless the database holds them.
void seedAccountLookupDemoData(SandboxServer& server);

}  // namespace nuvra::sandbox
