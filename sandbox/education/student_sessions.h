#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::education {

// A comma-separated method set as a JSON list.
Json methodList(const QString& methods);
// The open sessions of the student's sections, as the bundle lists them
// (each also names its section).
Json openSessions(SandboxDatabase& db, const QString& studentId);

}  // namespace nuvra::sandbox::education
