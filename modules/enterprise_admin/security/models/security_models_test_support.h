#pragma once

// The JSON shorthand the record reading tests build their wire records with.

#include "platform/common/json.h"

namespace nuvra::security_models_test {

inline Json j(const char* text) { return Json::parse(text); }

}  // namespace nuvra::security_models_test
