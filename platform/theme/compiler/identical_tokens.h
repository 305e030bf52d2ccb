#pragma once

#include "platform/theme/package/theme_records.h"

namespace nuvra::theme {

// True when two variants compile to the same token frame: every field but the
// component values is the same, to the bit. Stricter than ==, which takes 0.0
// for -0.0 and the JSON number 1 for 1.0, though they are written differently.
bool identicalFrameInputs(const ThemeVariant& a, const ThemeVariant& b);
// Same type and, for numbers, the same kind and bits, member by member in order.
bool identicalJson(const Json& a, const Json& b);

}  // namespace nuvra::theme
