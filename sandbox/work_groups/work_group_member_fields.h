#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

#include <optional>

namespace nuvra::sandbox {

// The person and account fields a membership shows, from the organization's
// people registry and the user directory; none when the person (or the
// named account) does not exist.
std::optional<Json> membershipFields(SandboxServer& server, const QString& organizationId, const QString& personId,
                                     const QString& userId);

}  // namespace nuvra::sandbox
