#pragma once

#include "platform/common/json.h"
#include "platform/common/json_record_fields.h"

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

// The readers above as rules of a field table (platform/common/json_record_fields.h):
// the member's default is the fallback of a missing or null member.
namespace fieldrule {
inline constexpr auto text = jsonRule<&registry_fields::text>;
inline constexpr auto optionalText = jsonRule<&registry_fields::optionalText>;
inline qint64 integer(const Json& json, std::string_view key, const qint64& fallback) {
    return registry_fields::integer(json, key).value_or(fallback);
}
inline constexpr auto optionalInteger = jsonRule<&registry_fields::integer>;
inline constexpr auto boolean = jsonRule<&registry_fields::boolean>;
inline constexpr auto dateTime = jsonRule<&registry_fields::dateTime>;
// An enum from its text; missing or null gives the member's default.
template <typename E, E (*fromString)(const QString&)>
E wireEnum(const Json& json, std::string_view key, const E& fallback) {
    const auto text = registry_fields::optionalText(json, key);
    return text ? fromString(*text) : fallback;
}
}  // namespace fieldrule

}  // namespace nuvra::registry_fields
