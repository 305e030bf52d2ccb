#pragma once

#include "sandbox/identity/platform_context_builder.h"

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"
#include "sandbox/user_directory.h"

#include <QString>

#include <vector>

namespace nuvra::sandbox {

// The user's role in a facility (a facility membership first, then the
// organization-wide one); empty when the user has none there.
QString roleIn(SandboxServer& server, const QString& userId, const QString& organizationId, const QString& facilityId);

// The home launcher's projection for the user, names in `language`.
Json buildHomeProjection(SandboxServer& server, const UserAccount& user, const QString& language);

// The user's pending invitations in the shape the invitation center reads.
Json pendingInvitationsFor(SandboxServer& server, const QString& userId, const QString& language);

}  // namespace nuvra::sandbox
