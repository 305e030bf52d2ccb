#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::dynamic_builder {

// Reads a whole text as a decimal number: optional sign, digits with an
// optional fraction (".5" and "5." too), optional exponent, or the words NaN
// and Infinity. No surrounding blanks, no hexadecimal. Locale independent.
std::optional<double> readDecimalText(const QString& text);

// Like readDecimalText, but also accepts integers in hexadecimal with the
// prefix 0x. Integer texts that fit 64 bits come back as JSON integers, every
// other number as a JSON real.
std::optional<Json> readNumberText(const QString& text);

// The plain decimal text of a number: whole values without a point, other
// values with the fewest fraction digits that read back as the same double,
// never an exponent; NaN, Infinity and -Infinity for the special values.
QString formatPlainNumber(double value);

// The text form of any JSON value: a string as it stands, null as the empty
// text, other values in their JSON spelling (12, 12.5, true).
QString jsonTextForm(const Json& value);

}  // namespace nuvra::dynamic_builder
