#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::dynamic_attributes {

// Facility attributes at GLOBAL (five in two categories) and at the demo
// tenant (one), and two laboratory sample attributes, all published; once.
void seedDynamicAttributeDemo(SandboxServer& server);

}  // namespace nuvra::sandbox::dynamic_attributes
