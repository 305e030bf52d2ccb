#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::dynamic_runtime {

// Computes a formula's expression text with the builder's formula language
// and arithmetic ("**" read as "^"); names are read as resolveContextNumber
// does. Never throws. No value for an empty text, a text that does not parse
// cleanly, and whenever computing gives no value.
std::optional<double> evaluateExpressionString(const QString& expression, const Json& values) noexcept;

}  // namespace nuvra::dynamic_runtime
