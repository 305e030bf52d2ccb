#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_builder/formula/formula_value_lookup.h"

#include <QString>

#include <optional>

namespace nuvra::dynamic_builder {

// The value of a formula text, for callers that must never fail: no value
// when the text is blank (no formula), has a syntax issue (leftover text, an
// empty operand), or when computing it fails, lacks an input or divides by
// zero.
std::optional<double> evaluateFormulaText(const QString& text, const FormulaFieldResolver& resolve) noexcept;
std::optional<double> evaluateFormulaText(const QString& text, const Json& values) noexcept;

}  // namespace nuvra::dynamic_builder
