#pragma once

#include "sandbox/security/security_store.h"

#include <functional>

namespace nuvra::sandbox::security {

// What a person may do at an organization and facility, computed once and
// kept while no data of the server changed (any write, any rolled-back
// transaction) and none of the person's assignments there starts or ends.
Access cachedAccess(SandboxServer& server, const QString& userId, const QString& organizationId, const QString& facilityId,
                    const std::function<Access()>& compute);

}  // namespace nuvra::sandbox::security
