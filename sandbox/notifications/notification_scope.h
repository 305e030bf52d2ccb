#pragma once

#include "sandbox/access_guard.h"

namespace nuvra::sandbox::notifications {

// Tenant and organization headers are both optional but, when sent, must
// belong to the caller.
ScopeRule notificationScope();

// The caller's tenant; 403 when the request names none.
QString requireTenant(const Caller& caller);

}  // namespace nuvra::sandbox::notifications
