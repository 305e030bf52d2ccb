#pragma once

#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::security {

// Whether the caller holds `right` where the record lives: at its facility,
// else at its organization, whatever facility the request names.
bool holdsWhereRecordLives(SandboxServer& server, const Caller& caller, const ResourceRow& row, const QString& right);

}  // namespace nuvra::sandbox::security
