#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::laboratory {

// The next request number of the current year, "LAB-<year>-<4 digits>". The
// sequence is kept per year and only moves forward, so a number freed by a
// deletion is never issued again; it starts above every number already stored.
QString nextRequestNumber(SandboxServer& server);

}  // namespace nuvra::sandbox::laboratory
