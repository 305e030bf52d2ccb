#pragma once

// The laboratory catalog's texts, read from the laboratory catalogs.

#include "platform/localization/localization_extension.h"

namespace nuvra::lab::catalog {

inline QString lab(const char* key) { return nuvra::tr(key, {}, "laboratory"); }

}  // namespace nuvra::lab::catalog
