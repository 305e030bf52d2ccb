#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_runtime/contracts/nuvra_ast_node.h"

#include <optional>

namespace nuvra::dynamic_runtime {

// Computes a compiled formula tree in IEEE double arithmetic from `values`
// (a JSON object, read as resolveContextNumber does). Never throws. No value
// when an input is missing or unreadable, a divisor is zero, or an operator or
// function is unknown. A known function called with fewer arguments than it
// uses gives 0.
// Operator and function words compare without regard to letter case.
std::optional<double> evaluateNuvraAst(const NuvraAstNode& node, const Json& values) noexcept;

}  // namespace nuvra::dynamic_runtime
