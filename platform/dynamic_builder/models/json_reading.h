#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace nuvra::dynamic_builder {

// A present value of the wrong kind: the read of the whole structure fails.
class JsonTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value of the right kind whose content cannot be used (for example an
// unknown node type).
class JsonFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace json_read {

// The value under `key`, or null when `object` is not an object or lacks the key.
const Json& valueAt(const Json& object, std::string_view key);

bool isAbsent(const Json& object, std::string_view key);

// Text form of any JSON value: texts as they are, integers in decimal, reals
// with the fewest digits that read back ("12.0" for a whole real), booleans
// as "true"/"false", lists and objects as compact JSON.
QString textForm(const Json& value);

// Tolerant text: absent or null gives `fallback`, anything else its text form.
QString text(const Json& object, std::string_view key, const QString& fallback = {});
std::optional<QString> optionalText(const Json& object, std::string_view key);

// Strict reads: absent or null gives the fallback (or nothing); a value of
// another kind throws JsonTypeError naming the key. Integers are JSON integers
// only, never reals or numeric texts.
qint64 integer(const Json& object, std::string_view key, qint64 fallback);
std::optional<qint64> optionalInteger(const Json& object, std::string_view key);
bool boolean(const Json& object, std::string_view key, bool fallback);
std::optional<bool> optionalBoolean(const Json& object, std::string_view key);
// Empty object when absent or null.
Json object(const Json& object, std::string_view key);
// Empty list when absent or null.
Json list(const Json& object, std::string_view key);
// A list whose elements are each taken in their text form.
QStringList textList(const Json& object, std::string_view key);
// Each element must be an object.
void requireObjectElements(const Json& list, std::string_view key);
// A text that must be a JSON string when present (no text form of numbers).
std::optional<QString> strictText(const Json& object, std::string_view key);

// ISO 8601 date-time; nothing when absent, null or unparsable.
std::optional<QDateTime> dateTime(const Json& object, std::string_view key);
// Extended ISO text with milliseconds; UTC ends in "Z", local time has no zone.
QString dateTimeText(const QDateTime& value);

}  // namespace json_read

// Shortest text that reads back as the same double, in fixed notation with at
// least one digit after the point ("5.0", "0.001", "-2.5").
QString shortestFixedNumberText(double value);

}  // namespace nuvra::dynamic_builder
