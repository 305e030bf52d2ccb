#pragma once

#include "platform/dynamic_builder/formula/formula_node.h"

#include <QMap>
#include <QString>

#include <optional>

// Trying a formula with trial values, as pure functions.
namespace nuvra::dynamic_builder::formula_simulation {

// A trial value as typed: a decimal number with blanks around it allowed;
// anything else, the empty text too, counts as 0.
double inputValue(const QString& text);

struct Outcome {
    std::optional<double> value;   // none: the engine gave no value
    std::optional<QString> error;  // the text of what the engine raised
};

Outcome calculate(const FormulaNode& expression, const QMap<QString, double>& values);

// Four decimals, a space and the unit; "--" in place of a missing value.
QString resultText(const std::optional<double>& value, const QString& unit);

}  // namespace nuvra::dynamic_builder::formula_simulation
