/*
 * Turns typed trial values into numbers, runs the formula engine on them and words the result,
 * keeping no state between calls.
 */
#include "platform/dynamic_builder/formula_panel/formula_simulation.h"

#include "platform/common/error_text.h"
#include "platform/dynamic_builder/formula/formula_errors.h"
#include "platform/dynamic_builder/formula/formula_evaluation_engine.h"
#include "platform/dynamic_builder/formula/formula_number_text.h"

#include <cmath>

namespace nuvra::dynamic_builder::formula_simulation {

double inputValue(const QString& text) {
    const double value = readDecimalText(text.trimmed()).value_or(0.0);
    // Infinity and NaN become 0 as well, so they cannot spread through the calculation.
    return std::isfinite(value) ? value : 0.0;
}

Outcome calculate(const FormulaNode& expression, const QMap<QString, double>& values) {
    Json inputs = Json::object();
    for (auto it = values.begin(); it != values.end(); ++it) inputs[it.key().toStdString()] = it.value();
    // A failure of the engine comes back as text in the outcome, so callers need no handler of
    // their own for standard exceptions.
    try {
        return {FormulaEvaluationEngine::evaluate(expression, inputs), std::nullopt};
    } catch (const std::exception& failure) {
        return {std::nullopt, errorText(failure)};
    }
}

QString resultText(const std::optional<double>& value, const QString& unit) {
    // Fixed notation, so 20 reads "20.0000" and large results get no exponent.
    const QString number = value ? QString::number(*value, 'f', 4) : QStringLiteral("--");
    return number + QLatin1Char(' ') + unit;
}

}  // namespace nuvra::dynamic_builder::formula_simulation
