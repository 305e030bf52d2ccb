/*
 * Tries a formula's compiled tree first and, failing that, its expression text, both against the
 * same values.
 */
#include "platform/dynamic_runtime/evaluation/runtime_formula_evaluation.h"

#include "platform/dynamic_runtime/evaluation/expression_string_evaluation.h"
#include "platform/dynamic_runtime/evaluation/nuvra_ast_evaluation.h"

namespace nuvra::dynamic_runtime {

std::optional<double> evaluateRuntimeFormula(const DynamicRuntimeFormula& formula, const Json& values) noexcept {
    // A compiled tree object may lack a root, so both are checked before the dereference.
    if (formula.compiledAst && formula.compiledAst->root) {
        if (const auto value = evaluateNuvraAst(*formula.compiledAst->root, values)) {
            return value;
        }
    }
    return evaluateExpressionString(formula.expressionStr, values);
}

}  // namespace nuvra::dynamic_runtime
