#pragma once

#include "sandbox/sandbox_server.h"

#include <QString>

namespace nuvra::sandbox::enterprise {

// Throws 409 ORGANIZATION_CODE_TAKEN when an organization other than
// `ownId` holds `code`: codes differing only in case or in their digits'
// script are one code.
void refuseTakenOrganizationCode(SandboxServer& server, const QString& code, const QString& ownId = QString());

}  // namespace nuvra::sandbox::enterprise
