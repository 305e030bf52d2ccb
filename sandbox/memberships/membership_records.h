#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"
#include "sandbox/user_directory.h"

#include <QString>

namespace nuvra::sandbox {

inline constexpr const char* membershipEventsCollection = "membership_events";

// The list item: the member's person and account, the facility and the roles.
Json membershipJson(SandboxServer& server, const Membership& membership);
void recordMembershipEvent(SandboxServer& server, const Membership& membership, const QString& type, const Json& payload);

}  // namespace nuvra::sandbox
