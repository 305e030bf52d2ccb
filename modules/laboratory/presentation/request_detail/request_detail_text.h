#pragma once

// The request detail's texts, read from the laboratory catalogs.

#include "platform/localization/localization_extension.h"

namespace nuvra::lab {

inline QString text(const char* key) { return nuvra::tr(key, {}, "laboratory"); }

}  // namespace nuvra::lab
