/*
 * Reads typed values out of JSON objects by key and turns values into text. The keyed readers go
 * through valueAt, which makes a missing key, a null and a non-object container look the same, so
 * each has one "absent" case to handle. After that the lenient readers use textForm, while the
 * strict ones call wrongKind, which throws. dateTime is the exception: it returns nothing for a
 * value of another kind.
 */
#include "platform/dynamic_builder/models/json_reading.h"

#include <QStringList>

#include <charconv>
#include <cmath>

namespace nuvra::dynamic_builder {

namespace {

// One shared null that outlives every call, so valueAt can return a reference even when nothing
// was found.
const Json& nullJson() {
    static const Json value;
    return value;
}

// A text under "display_order" read as an integer gives: Expected an integer for "display_order",
// found string.
[[noreturn]] void wrongKind(std::string_view key, const char* expected, const Json& found) {
    throw JsonTypeError("Expected " + std::string(expected) + " for \"" + std::string(key) + "\", found " + found.type_name());
}

QString charsToQString(const char* begin, const char* end) {
    return QString::fromLatin1(begin, static_cast<qsizetype>(end - begin));
}

}  // namespace

QString shortestFixedNumberText(double value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? QStringLiteral("NaN") : (value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity"));
    }
    // Fixed notation writes out all the zeros, so the largest doubles take 309 digits and the
    // tiniest over 320 characters; a smaller buffer could make to_chars fail.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = charsToQString(buffer, result.ptr);
    // to_chars writes 5.0 as "5", so the point is added to keep it recognisable as a real; "0.001"
    // already has one.
    if (!text.contains(QLatin1Char('.'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

namespace json_read {

// The reference points into the given object or at the shared null, so the object must outlive it.
const Json& valueAt(const Json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullJson();
    }
    const auto it = object.find(key);
    return it == object.end() ? nullJson() : *it;
}

bool isAbsent(const Json& object, std::string_view key) { return valueAt(object, key).is_null(); }

QString textForm(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return {};
    case Json::value_t::string: return toQString(value.get_ref<const std::string&>());
    case Json::value_t::boolean: return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::number_integer: return QString::number(value.get<qint64>());
    case Json::value_t::number_unsigned: return QString::number(value.get<quint64>());
    case Json::value_t::number_float: {
        const double number = value.get<double>();
        const double magnitude = std::fabs(number);
        // Very small and very large magnitudes skip the fixed form: 1e21 gives "1e+21" and 1e-7
        // gives "1e-07", while 5e20 is written out in full. Zero is excluded from the lower bound
        // so that it gives "0.0".
        if (magnitude != 0 && (magnitude < 1e-6 || magnitude >= 1e21)) {
            char buffer[64];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
            return charsToQString(buffer, result.ptr);
        }
        return shortestFixedNumberText(number);
    }
    default: return toQString(value.dump());
    }
}

QString text(const Json& object, std::string_view key, const QString& fallback) {
    const Json& value = valueAt(object, key);
    return value.is_null() ? fallback : textForm(value);
}

std::optional<QString> optionalText(const Json& object, std::string_view key) {
    const Json& value = valueAt(object, key);
    if (value.is_null()) {
        return std::nullopt;
    }
    return textForm(value);
}

std::optional<qint64> optionalInteger(const Json& object, std::string_view key) {
    const Json& value = valueAt(object, key);
    if (value.is_null()) {
        return std::nullopt;
    }
    // True for signed and unsigned integers alike; a real such as 3.0 fails here and throws.
    if (value.is_number_integer()) {
        // An unsigned value above the signed maximum, such as 9223372036854775808, would turn
        // negative in the conversion to qint64, so it is refused.
        if (value.is_number_unsigned() && value.get<quint64>() > quint64(std::numeric_limits<qint64>::max())) {
            wrongKind(key, "a 64-bit integer", value);
        }
        return value.get<qint64>();
    }
    wrongKind(key, "an integer", value);
}

qint64 integer(const Json& object, std::string_view key, qint64 fallback) {
    // The fallback covers only absent or null; a wrong kind has already thrown.
    return optionalInteger(object, key).value_or(fallback);
}

std::optional<bool> optionalBoolean(const Json& object, std::string_view key) {
    const Json& value = valueAt(object, key);
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_boolean()) {
        wrongKind(key, "a boolean", value);
    }
    return value.get<bool>();
}

bool boolean(const Json& object, std::string_view key, bool fallback) { return optionalBoolean(object, key).value_or(fallback); }

Json object(const Json& object, std::string_view key) {
    const Json& value = valueAt(object, key);
    if (value.is_null()) {
        return Json::object();
    }
    if (!value.is_object()) {
        wrongKind(key, "an object", value);
    }
    return value;
}

Json list(const Json& object, std::string_view key) {
    const Json& value = valueAt(object, key);
    if (value.is_null()) {
        return Json::array();
    }
    if (!value.is_array()) {
        wrongKind(key, "a list", value);
    }
    return value;
}

QStringList textList(const Json& object, std::string_view key) {
    QStringList texts;
    for (const Json& element : list(object, key)) {
        // textForm would turn a null element into an empty text; writing "null" keeps the two
        // apart, and the list keeps its length and positions.
        texts.append(element.is_null() ? QStringLiteral("null") : textForm(element));
    }
    return texts;
}

void requireObjectElements(const Json& list, std::string_view key) {
    for (const Json& element : list) {
        if (!element.is_object()) {
            wrongKind(key, "objects in the list", element);
        }
    }
}

std::optional<QString> strictText(const Json& object, std::string_view key) {
    const Json& value = valueAt(object, key);
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_string()) {
        wrongKind(key, "a text", value);
    }
    return toQString(value.get_ref<const std::string&>());
}

std::optional<QDateTime> dateTime(const Json& object, std::string_view key) {
    const Json& value = valueAt(object, key);
    if (!value.is_string()) {
        return std::nullopt;
    }
    const QString text = toQString(value.get_ref<const std::string&>()).trimmed();
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        // Second attempt for texts that the format with milliseconds does not accept.
        parsed = QDateTime::fromString(text, Qt::ISODate);
    }
    if (!parsed.isValid()) {
        return std::nullopt;
    }
    return parsed;
}

QString dateTimeText(const QDateTime& value) {
    // dateTime reads a text without a zone as local time, so a local value keeps its spec when
    // written and read again.
    if (value.timeSpec() == Qt::LocalTime) {
        // No zone designator for local times.
        return value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    }
    return value.toString(Qt::ISODateWithMs);
}

}  // namespace json_read
}  // namespace nuvra::dynamic_builder
