#pragma once

#include <QString>

namespace nuvra::reporting {

// How many result rows a single-field binding accepts. first and last need a
// proven ordering; authors cannot choose them yet, stored ones are kept.
enum class ScalarCardinalityPolicy { singleExact, first, last };

// Blank gives singleExact; otherwise the upper-cased text (blanks kept) must be
// SINGLE_EXACT, FIRST or LAST; std::invalid_argument
// "Unsupported ScalarCardinalityPolicy '<text>'" for anything else.
ScalarCardinalityPolicy scalarCardinalityPolicyFromString(const QString& text);
// "SINGLE_EXACT", "FIRST", "LAST".
QString wireText(ScalarCardinalityPolicy policy);
// "ScalarCardinalityPolicy.singleExact".
QString enumText(ScalarCardinalityPolicy policy);

}  // namespace nuvra::reporting
