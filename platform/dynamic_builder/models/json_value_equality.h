#pragma once

#include "platform/common/json.h"

#include <cstddef>

namespace nuvra::dynamic_builder {

// Deep equality of JSON values in which objects compare by their keys and
// values regardless of key order; lists compare element by element and
// numbers by value (1 equals 1.0).
bool jsonValuesEqual(const Json& a, const Json& b);

// Hash consistent with jsonValuesEqual.
std::size_t jsonValueHash(const Json& value);

}  // namespace nuvra::dynamic_builder
