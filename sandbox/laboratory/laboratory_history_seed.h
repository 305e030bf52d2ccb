#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::laboratory {

// Finished work of the demo laboratory's last 90 days, relative to the moment
// of seeding, once: completed requests and requests cancelled when their
// sample was rejected, each with its sample and test as rows of their own, so
// the lists show every record the reports count. A few a day over eleven test
// codes, some late against their due time.
void seedLaboratoryHistory(SandboxServer& server);

}  // namespace nuvra::sandbox::laboratory
