#pragma once

#include "sandbox/demo_seed.h"

#include <QString>

namespace nuvra::sandbox {

// The demo organization's facility memberships get fixed ids (in user id
// order), one role each from their role code, one suspended and one
// inactive member, and the laboratory viewer's comes from the accepted
// demo invitation.
namespace membershipdemo {
inline const QString idPrefix = QStringLiteral("6f1c2a10-0000-4000-8000-0000000048");
inline const QString suspendedUserId = QStringLiteral("6f1c2a10-0000-4000-8000-000000004006");
inline const QString inactiveUserId = QStringLiteral("6f1c2a10-0000-4000-8000-000000004010");
inline const QString& invitedUserId = demo::users::labViewer;
}  // namespace membershipdemo

// Memberships without an id (made before ids were kept) get one; the demo
// is added once, unless the database holds it.
void seedMembershipDemoData(SandboxServer& server);

}  // namespace nuvra::sandbox
