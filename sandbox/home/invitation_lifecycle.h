#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

inline constexpr const char* invitationEventsCollection = "invitation_events";

// Whether the invitation names the user, by id or by e-mail (either case).
bool invitesUser(const Json& invitation, const UserAccount& user);
// The status as read: a pending invitation past its "expires_at" is EXPIRED.
QString effectiveInvitationStatus(SandboxServer& server, const Json& invitation);
// The stored form of an invitation's token (only its SHA-256 is kept).
QString invitationTokenDigest(const QString& rawToken);
// A new token for an invitation: the raw text to hand out once, and its digest.
struct InvitationToken {
    QString raw;
    QString digest;
};
InvitationToken newInvitationToken();
// One audit event under the invitation.
void recordInvitationEvent(SandboxServer& server, const ResourceRow& invitation, const QString& type, const Json& payload);

}  // namespace nuvra::sandbox
