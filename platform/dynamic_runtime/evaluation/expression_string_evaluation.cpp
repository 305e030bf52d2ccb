/*
 * Evaluates formula text by handing it to the builder's formula evaluator with a callback that
 * looks names up in the given JSON values.
 */
#include "platform/dynamic_runtime/evaluation/expression_string_evaluation.h"

#include "platform/dynamic_builder/formula/formula_text_evaluation.h"
#include "platform/dynamic_runtime/evaluation/context_number.h"

namespace nuvra::dynamic_runtime {

std::optional<double> evaluateExpressionString(const QString& expression, const Json& values) noexcept {
    try {
        const QString text = expression.trimmed();
        if (text.isEmpty()) {
            return std::nullopt;
        }
        // Texts written elsewhere may use "**" for powers.
        const QString builderText = QString(text).replace(QStringLiteral("**"), QStringLiteral("^"));
        // The callback holds values by reference, so it is valid only during this call.
        return dynamic_builder::evaluateFormulaText(
            builderText, [&values](const QString& name) { return resolveContextNumber(name, values); });
    } catch (...) {
        // Under noexcept an escaping exception would end the program; here it becomes no value.
        return std::nullopt;
    }
}

}  // namespace nuvra::dynamic_runtime
