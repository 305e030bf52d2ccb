#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <string_view>

// The registry records' field readers: texts, dates and enums are tolerant,
// integers, booleans and lists strict (another JSON kind throws
// RecordFormatError and fails the whole read).
namespace nuvra::registry_fields {

// The value's text form; `fallback` when missing or null.
QString text(const Json& json, std::string_view key, const QString& fallback = {});
std::optional<QString> optionalText(const Json& json, std::string_view key);
// Any JSON number with its fraction dropped; none when missing or null.
std::optional<qint64> integer(const Json& json, std::string_view key);
// A JSON boolean; `fallback` when missing or null.
bool boolean(const Json& json, std::string_view key, bool fallback);
// ISO-8601 text (a date alone, or a date and a time with an optional zone);
// none when missing or not readable.
std::optional<QDateTime> dateTime(const Json& json, std::string_view key);
QDateTime parseDateTime(const QString& text);
// The member when it is a JSON object, else nullptr.
const Json* nestedObject(const Json& json, std::string_view key);

}  // namespace nuvra::registry_fields
