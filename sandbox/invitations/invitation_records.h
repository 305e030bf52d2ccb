#pragma once

#include "platform/common/json.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

#include <optional>

namespace nuvra::sandbox {

// What a new invitation stores: the invitee, the facility and role with
// the names the invitation center reads, and the expiry `days` from now.
struct InvitationDraft {
    QString email;
    ResourceRow facility;
    std::optional<ResourceRow> role;
    int days = 7;
    QString createdByName;
};

ResourceRow newInvitationRow(SandboxServer& server, const InvitationDraft& draft);

// The wire form of a stored invitation. The token is never sent.
Json invitationJson(SandboxServer& server, const ResourceRow& row);

}  // namespace nuvra::sandbox
