#pragma once

// The report builder's texts, read from the laboratory catalogs.

#include "platform/localization/localization_extension.h"

namespace nuvra::lab::report_builder {

inline QString lab(const char* key) { return nuvra::tr(key, {}, "laboratory"); }

}  // namespace nuvra::lab::report_builder
