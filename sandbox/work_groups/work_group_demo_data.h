#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

namespace workgroupdemo {
inline const QString collectionTeamId = QStringLiteral("6f1c2a10-0000-4000-8000-000000001901");
inline const QString qualityCommitteeId = QStringLiteral("6f1c2a10-0000-4000-8000-000000001902");
inline const QString nightShiftId = QStringLiteral("6f1c2a10-0000-4000-8000-000000001903");
inline const QString teachingCommitteeId = QStringLiteral("6f1c2a10-0000-4000-8000-000000001904");
// In the collection team: the technician leads; the reviewer is suspended.
inline const QString technicianMembershipId = QStringLiteral("6f1c2a10-0000-4000-8000-000000001911");
inline const QString reviewerMembershipId = QStringLiteral("6f1c2a10-0000-4000-8000-000000001913");
// A person without a user account and with no membership in the demo groups.
inline const QString freePersonId = QStringLiteral("6f1c2a10-0000-4000-8000-000000001250");
}  // namespace workgroupdemo

// Three groups in the laboratory (active, draft, suspended) and one in the
// education facility, with leaders (LEADER and a lower-case chair),
// suspended and ended memberships; added once.
void seedWorkGroupDemoData(SandboxServer& server);

}  // namespace nuvra::sandbox
