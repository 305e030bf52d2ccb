#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

// Each sign-in (token family) of an account with the device it came from, so
// the account's devices list shows and can end every one of them.
void createSignInSessionsTable(SandboxDatabase& db);
// Records the sign-in the first time and when it was last seen after that;
// the device is guessed from the User-Agent.
void recordSignInSession(SandboxServer& server, const QString& userId, const QString& family, const QString& userAgent);

}  // namespace nuvra::sandbox
