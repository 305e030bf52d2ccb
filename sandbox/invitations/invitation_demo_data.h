#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

// Demo invitations of the demo organization: every status over its two
// facilities, one pending invitation expiring within two days and one
// pending for the demo student.
namespace invitationdemo {
inline const QString pendingLaboratoryId = QStringLiteral("6f1c2a10-0000-4000-8000-000000002701");
inline const QString expiringSoonId = QStringLiteral("6f1c2a10-0000-4000-8000-000000002702");
inline const QString acceptedId = QStringLiteral("6f1c2a10-0000-4000-8000-000000002703");
inline const QString declinedId = QStringLiteral("6f1c2a10-0000-4000-8000-000000002704");
inline const QString revokedId = QStringLiteral("6f1c2a10-0000-4000-8000-000000002705");
inline const QString expiredId = QStringLiteral("6f1c2a10-0000-4000-8000-000000002706");
inline const QString archivedId = QStringLiteral("6f1c2a10-0000-4000-8000-000000002707");
inline const QString studentPendingId = QStringLiteral("6f1c2a10-0000-4000-8000-000000002708");
inline const QString studentEmail = QStringLiteral("student@demo.nuvra.local");
}  // namespace invitationdemo

// Adds them once, unless the database holds them.
void seedInvitationDemoData(SandboxServer& server);

}  // namespace nuvra::sandbox
