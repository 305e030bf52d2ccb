#pragma once

#include "platform/design_system/design_forward.h"

// The design system's widgets by name, with the dropdown template the design
// system's own forward header leaves out, for reporting headers that only
// point at them.
namespace nuvra::design {

template <typename T>
class NuvraDropdown;

}  // namespace nuvra::design
