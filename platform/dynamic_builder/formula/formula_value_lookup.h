#pragma once

#include "platform/common/json.h"

#include <QString>

#include <functional>
#include <optional>

namespace nuvra::dynamic_builder {

// The number a field reference stands for, or no value when its input is
// missing or unreadable. It gets the reference text as the tree holds it.
using FormulaFieldResolver = std::function<std::optional<double>(const QString& reference)>;

// The builder's reading of a field reference against a map of field values
// (a JSON object; its keys in whatever spelling the caller stores):
// a reference whose plain name is a number is that number; otherwise the
// value found under the reference, its plain name (no brackets or quotes),
// that name in lower and upper case, or the first key equal to it when case,
// "_", brackets and blanks are ignored. Numbers are taken as they are and
// texts read as decimals; an empty reference, a missing or null value, and a
// text that is no number give no value.
std::optional<double> lookUpFormulaField(const QString& reference, const Json& values);

}  // namespace nuvra::dynamic_builder
