#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::dynamic_runtime {

// The number stored for `name` in `values` (a JSON object keyed by field
// codes in whatever spelling the caller stores). Keys tried in order: the
// trimmed name, its lower and upper case, each of these in "[" "]", the name
// with blanks turned into "_", and with "_" turned into blanks. A number ends
// the search, so does a text that reads as a decimal; other values pass on.
// No value when no key gives a number.
std::optional<double> resolveContextNumber(const QString& name, const Json& values);

// A text read as a decimal number, blanks around it allowed; optional sign,
// fraction and exponent, or the words NaN and Infinity.
std::optional<double> readContextDecimal(const QString& text);

}  // namespace nuvra::dynamic_runtime
