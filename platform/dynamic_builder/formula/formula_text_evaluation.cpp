/*
 * Computes a formula text by parsing it, insisting on a clean parse and handing the tree to the
 * engine. The overload for JSON values wraps lookUpFormulaField() in a resolver and goes the same
 * way.
 */
#include "platform/dynamic_builder/formula/formula_text_evaluation.h"

#include "platform/dynamic_builder/formula/formula_evaluation_engine.h"
#include "platform/dynamic_builder/formula/formula_parser.h"

namespace nuvra::dynamic_builder {

std::optional<double> evaluateFormulaText(const QString& text, const FormulaFieldResolver& resolve) noexcept {
    try {
        if (text.trimmed().isEmpty()) return std::nullopt;
        const FormulaParseResult parsed = FormulaParser::parseChecked(text);
        if (!parsed.isClean()) return std::nullopt;
        return FormulaEvaluationEngine::tryEvaluate(parsed.tree, resolve);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<double> evaluateFormulaText(const QString& text, const Json& values) noexcept {
    // The inner call catches its own exceptions. This block covers building the resolver, since an
    // exception leaving a noexcept function ends the program.
    try {
        return evaluateFormulaText(
            text, FormulaFieldResolver([&values](const QString& reference) { return lookUpFormulaField(reference, values); }));
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace nuvra::dynamic_builder
