#pragma once

// The visit detail's texts, read from the laboratory catalogs.

#include "platform/localization/localization_extension.h"

namespace nuvra::lab {

inline QString labText(const char* key) { return nuvra::tr(key, {}, "laboratory"); }

}  // namespace nuvra::lab
