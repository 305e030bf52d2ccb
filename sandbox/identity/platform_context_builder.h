#pragma once

#include "platform/common/json.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"
#include "sandbox/user_directory.h"

#include <QString>

#include <functional>
#include <vector>

namespace nuvra::sandbox {

// Where a user works right now; kept per user between calls.
struct ContextSelection {
    QString organizationId;
    QString facilityId;
    QString language = QStringLiteral("ar");
};

ContextSelection storedSelection(SandboxServer& server, const QString& userId);
void storeSelection(SandboxServer& server, const QString& userId, const ContextSelection& selection);

// Checks the wanted organization and facility against the user's
// memberships (403 SCOPE_FORBIDDEN outside them) and fills the gaps from the
// stored selection and the memberships.
ContextSelection resolveSelection(SandboxServer& server, const UserAccount& user, const QString& organizationId,
                                  const QString& facilityId, const QString& language = {});

// The facilities of an organization that a user can reach: all of them with
// an organization-wide membership, else the ones named by memberships.
std::vector<ResourceRow> visibleFacilities(SandboxServer& server, const QString& userId, const QString& organizationId);

// The pending invitations of a user in the given language. The endpoints
// that own invitations install it; without one the list is empty.
using PendingInvitationsProvider = std::function<Json(SandboxServer&, const QString& userId, const QString& language)>;
void setPendingInvitationsProvider(PendingInvitationsProvider provider);

// The flat platform-context answer of the identity service.
Json buildPlatformContext(SandboxServer& server, const UserAccount& user, const ContextSelection& selection);
// Its "runtime_context" part alone.
Json buildRuntimeContext(SandboxServer& server, const UserAccount& user, const ContextSelection& selection);

}  // namespace nuvra::sandbox
