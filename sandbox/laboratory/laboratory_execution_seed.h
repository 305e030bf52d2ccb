#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::laboratory {

// Tests of the execution worklist beside the requests' own: a cancelled
// one, a multi-stage one with milestones, reminders and a stage waiting for
// its anchor, an overdue one, one with seven samples and one waiting for
// samples. Their stages give the command center its stage rows: eight active
// ones (one the default "INITIAL", one named in Arabic only) and two cancelled.
// Times are relative to the moment of seeding.
void seedExecutionDemoTests(SandboxServer& server);

}  // namespace nuvra::sandbox::laboratory
