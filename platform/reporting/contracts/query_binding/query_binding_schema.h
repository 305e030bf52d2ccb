#pragma once

#include "platform/common/json.h"

#include <QStringList>

#include <cstddef>

namespace nuvra::reporting {

// Keys of authority and storage detail that a binding may carry nowhere.
const QStringList& forbiddenQueryBindingKeys();

// Throws QueryBindingFormatError naming the first forbidden key met in a
// depth-first walk of `value` (objects in key order, lists in order).
void assertNoForbiddenKeys(const Json& value);

// Structural equality of JSON values: objects regardless of key order,
// numbers by value (2 equals 2.0).
bool deepEquals(const Json& a, const Json& b);
bool deepListEquals(const Json& a, const Json& b);

// A hash that agrees with deepEquals.
std::size_t deepHash(const Json& value, std::size_t seed = 0);

}  // namespace nuvra::reporting
