#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_runtime/models/runtime_schema.h"

#include <optional>

namespace nuvra::dynamic_runtime {

// The value of one runtime formula: its compiled tree, or, only when the tree
// is absent or gives no value, its expression text. A zero from the tree is a
// result like any other.
std::optional<double> evaluateRuntimeFormula(const DynamicRuntimeFormula& formula, const Json& values) noexcept;

}  // namespace nuvra::dynamic_runtime
