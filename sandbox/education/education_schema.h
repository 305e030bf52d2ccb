#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::education {

// The stand-in's education state: structure, students and enrolments,
// sessions and records, devices and evidence, claim requests and excuses.
void createEducationTables(SandboxDatabase& db);

}  // namespace nuvra::sandbox::education
