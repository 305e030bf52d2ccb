#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::education {

// A facility's academic lists as the department reads them, under their
// list key; `only` (not empty) keeps the one record with that id.
Json terms(SandboxDatabase& db, const QString& facility, const QString& only = {});
Json groups(SandboxDatabase& db, const QString& facility, const QString& only = {});
Json courses(SandboxDatabase& db, const QString& facility, const QString& only = {});
Json sections(SandboxDatabase& db, UserDirectory& users, const QString& facility, const QString& only = {});

}  // namespace nuvra::sandbox::education
