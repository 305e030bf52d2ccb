#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

// Reading rules shared by the education wire records. Failures are
// FormatError.
namespace nuvra::attendance::recordfields {

// The member's text form (numbers in decimal, booleans as "true"/"false");
// absent or null gives the fallback.
QString text(const Json& json, const char* key, const QString& fallback = {});
// The first of two members that is present and not null.
QString textEither(const Json& json, const char* first, const char* second, const QString& fallback = {});
std::optional<QString> optionalText(const Json& json, const char* key);
std::optional<QString> optionalTextEither(const Json& json, const char* first, const char* second);
// A number truncated toward zero; absent or null gives nothing; any other
// value fails.
std::optional<qint64> optionalInteger(const Json& json, const char* key);
qint64 integer(const Json& json, const char* key, qint64 fallback);
double real(const Json& json, const char* key, double fallback);
// True only for the JSON literal true.
bool flag(const Json& json, const char* key);
// A member that must be a text.
QString requiredText(const Json& json, const char* key);

}  // namespace nuvra::attendance::recordfields
