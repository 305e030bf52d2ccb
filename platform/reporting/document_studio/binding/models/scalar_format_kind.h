#pragma once

#include <QString>

#include <optional>

namespace nuvra::reporting {

// How an author wants one value shown. The order is relied on by the kind
// labels and by the preview formatter.
enum class ScalarFormatKind { none, text, integer, decimal, currency, percent, date, dateTime };

// No text or a blank one gives none; otherwise the lower-cased text (blanks
// kept) must be a wire word, "datetime" or "date_time"; std::invalid_argument
// "Unsupported ScalarFormatKind '<text>'" for anything else.
ScalarFormatKind scalarFormatKindFromString(const std::optional<QString>& text);
// The member's name: "none" ... "dateTime".
QString wireText(ScalarFormatKind kind);
// "ScalarFormatKind.dateTime".
QString enumText(ScalarFormatKind kind);

}  // namespace nuvra::reporting
