#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_builder/formula/formula_node.h"
#include "platform/dynamic_builder/formula/formula_value_lookup.h"

#include <QString>

#include <optional>

namespace nuvra::dynamic_builder {

// Computes builder formula trees in IEEE double arithmetic. A missing or
// unreadable input, or a division by zero, gives no value (std::nullopt), and
// so does every operation that needs such a value.
class FormulaEvaluationEngine {
public:
    // Field references are read from values (a JSON object) as
    // lookUpFormulaField does. Fails with FormulaEvaluationException for a
    // binary node without both operands, an unsupported operator or function,
    // and with FormulaTypeError for a number node holding no number or a
    // ROUND that cannot be taken.
    static std::optional<double> evaluate(const FormulaNode& tree, const Json& values);
    // The same with field references read by the given resolver.
    static std::optional<double> evaluate(const FormulaNode& tree, const FormulaFieldResolver& resolve);

    // Never fails: any failure gives no value.
    static std::optional<double> tryEvaluate(const FormulaNode& tree, const Json& values) noexcept;
    static std::optional<double> tryEvaluate(const FormulaNode& tree, const FormulaFieldResolver& resolve) noexcept;
};

}  // namespace nuvra::dynamic_builder
