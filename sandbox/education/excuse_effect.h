#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::education {

// An approved excuse excuses the student's missed sessions of its section held
// up to the excuse (while the student was enrolled): each becomes an "EXCUSED"
// record, so every figure of absence reads it. A session the student attended,
// was excused from already or whose record waits for review keeps its record.
void applyApprovedExcuse(SandboxDatabase& db, const QString& excuseId);

}  // namespace nuvra::sandbox::education
