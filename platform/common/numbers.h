#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace nuvra {

// Decimal text to a finite double. Accepts an optional sign, digits with an
// optional fraction (".5" and "5." too) and an optional exponent, with
// surrounding whitespace. Refuses empty text, "nan", "inf"/"infinity", hex,
// thousands separators, trailing junk and values that overflow.
std::optional<double> parseFiniteDecimal(QStringView text);
// Optional sign and decimal digits only (surrounding whitespace allowed),
// within the qint64 range.
std::optional<qint64> parseStrictInteger(QStringView text);

// ECMAScript Number::toString: shortest text that reads back as the same
// double. 1 -> "1", 1.5 -> "1.5", 1e21 -> "1e+21", 1e-7 -> "1e-7",
// -0 -> "0", NaN -> "NaN", infinities -> "Infinity" / "-Infinity".
QString jsNumberToString(double value);

// The same shortest form, but whole numbers below 1e21 keep ".0"
// (1 -> "1.0", -0 -> "-0.0", 1e21 -> "1e+21", 1e-7 -> "1e-7").
QString shortestNumberTextWithPoint(double value);

}  // namespace nuvra
