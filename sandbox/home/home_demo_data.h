#pragma once

#include "sandbox/demo_seed.h"

#include <QString>

namespace nuvra::sandbox {

// The home launcher's part of the demo data: a second organization, one
// more facility in the first, application assignments with their
// workspace routes, and one pending invitation for the administrator.
namespace homedemo {
inline const QString healthOrganizationId = QStringLiteral("6f1c2a10-0000-4000-8000-000000000020");
inline const QString fieldOfficeFacilityId = QStringLiteral("6f1c2a10-0000-4000-8000-000000000300");
inline const QString clinicFacilityId = QStringLiteral("6f1c2a10-0000-4000-8000-000000000400");
inline const QString hospitalFacilityId = QStringLiteral("6f1c2a10-0000-4000-8000-000000000500");
inline const QString pendingInvitationId = QStringLiteral("6f1c2a10-0000-4000-8000-000000003001");
inline const QString& adminUserId = demo::users::admin;
}  // namespace homedemo

inline constexpr const char* applicationAssignmentsCollection = "application_assignments";
inline constexpr const char* invitationsCollection = "invitations";

// Adds it once (after the base demo seed), unless the database holds it.
void seedHomeDemoData(SandboxServer& server);

// The platform's own application on home: My Work.
inline constexpr const char* platformApplicationCode = "platform";
// A "My Work" card in every demo facility, so each demo account has one; once.
void seedMyWorkCards(SandboxServer& server);
// The id of the My Work card in `facilityId`, or empty when it has none.
QString myWorkCardId(const QString& facilityId);

}  // namespace nuvra::sandbox
