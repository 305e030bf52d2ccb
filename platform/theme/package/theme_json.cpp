/*
 * Implements the shared rules for getting values out of theme JSON and putting them back. The
 * keyed readers go through member(), directly or by way of objectMember(), which is where null and
 * missing become the same thing. Text readers convert what they find, flag and container readers
 * ignore a wrong kind, and number readers throw through notANumber. The toJson overloads are the
 * writing side for maps and lists.
 */
#include "platform/theme/package/theme_json.h"

#include "platform/common/numbers.h"

#include <cmath>

namespace nuvra::theme {

// toStdString() encodes as UTF-8 and message() decodes what() as UTF-8, so entry names outside
// ASCII survive in the text.
ThemeFormatError::ThemeFormatError(const QString& message) : std::runtime_error(message.toStdString()) {}

namespace themejson {
namespace {

const char* kindName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a text";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "a number";
    }
}

// An empty entry means that the key itself is the bad value. Otherwise both are named, as in:
// Theme JSON: "md" of "spacing" must be a number, found a text. Being noreturn, it lets callers
// read the number right after their check.
[[noreturn]] void notANumber(std::string_view key, const std::string& entry, const Json& value) {
    const QString where =
        entry.empty()
            ? QStringLiteral("\"%1\"").arg(QString::fromUtf8(key.data(), qsizetype(key.size())))
            : QStringLiteral("\"%1\" of \"%2\"").arg(fromUtf8(entry), QString::fromUtf8(key.data(), qsizetype(key.size())));
    // One arg call with both texts replaces the markers in a single pass, so an entry whose name
    // contains %2 is not filled in by mistake.
    throw ThemeFormatError(
        QStringLiteral("Theme JSON: %1 must be a number, found %2").arg(where, QString::fromLatin1(kindName(value))));
}

}  // namespace

// The result points into object, so it is valid only while object lives and is not changed.
const Json* member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

const Json* objectMember(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value != nullptr && value->is_object() ? value : nullptr;
}

QString textForm(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return {};
    case Json::value_t::string: return fromUtf8(value.get_ref<const std::string&>());
    case Json::value_t::boolean: return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::number_integer: return QString::number(value.get<qint64>());
    // Read as unsigned because a value above the signed 64-bit maximum, such as
    // 9223372036854775808, would turn negative as qint64.
    case Json::value_t::number_unsigned: return QString::number(value.get<quint64>());
    case Json::value_t::number_float: return shortestNumberTextWithPoint(value.get<double>());
    // Lists and objects become their compact JSON text, so [1,2] gives "[1,2]" and is not an
    // error.
    default: return fromUtf8(value.dump());
    }
}

// The fallback covers missing and null only; an empty text in the JSON is returned as it is.
QString readText(const Json& object, std::string_view key, const QString& fallback) {
    const Json* value = member(object, key);
    return value == nullptr ? fallback : textForm(*value);
}

std::optional<QString> readOptionalText(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    if (value == nullptr) return std::nullopt;
    return textForm(*value);
}

QStringList readTextList(const Json& object, std::string_view key) {
    QStringList out;
    const Json* value = member(object, key);
    if (value == nullptr || !value->is_array()) return out;
    out.reserve(qsizetype(value->size()));
    for (const auto& item : *value) out.append(textForm(item));
    return out;
}

Json readFreeForm(const Json& object, std::string_view key) {
    const Json* value = objectMember(object, key);
    return value == nullptr ? Json::object() : *value;
}

// Keeps each entry whatever its kind, unlike the record maps, which drop entries of the wrong
// kind.
OrderedMap<QString> textMap(const Json& object) {
    OrderedMap<QString> out;
    if (!object.is_object()) return out;
    out.reserve(object.size());
    for (const auto& [name, value] : object.items()) out.append(fromUtf8(name), textForm(value));
    return out;
}

OrderedMap<QString> readTextMap(const Json& object, std::string_view key) {
    const Json* value = objectMember(object, key);
    return value == nullptr ? OrderedMap<QString>{} : textMap(*value);
}

OrderedMap<double> readNumberMap(const Json& object, std::string_view key) {
    OrderedMap<double> out;
    const Json* map = objectMember(object, key);
    if (map == nullptr) return out;
    out.reserve(map->size());
    for (const auto& [name, value] : map->items()) {
        // The first bad entry ends the read, and the entries gathered so far are discarded with
        // the exception.
        if (!value.is_number()) notANumber(key, name, value);
        out.append(fromUtf8(name), value.get<double>());
    }
    return out;
}

// Accepts all three number kinds of the JSON library and brings each into qint64 range by its own
// check before converting.
OrderedMap<qint64> readIntegerMap(const Json& object, std::string_view key) {
    OrderedMap<qint64> out;
    const Json* map = objectMember(object, key);
    if (map == nullptr) return out;
    out.reserve(map->size());
    for (const auto& [name, value] : map->items()) {
        if (!value.is_number()) notANumber(key, name, value);
        qint64 whole = 0;
        if (value.is_number_float()) {
            const double real = value.get<double>();
            // Converting a real outside the qint64 range is undefined behaviour. The limit lies
            // just under 2^63, about 9.223e18, so 9.3e18 is rejected before the cast while -2.7
            // passes and becomes -2.
            if (!std::isfinite(real) || std::abs(real) >= 9.2e18) notANumber(key, name, value);
            whole = qint64(std::trunc(real));
        } else if (value.is_number_unsigned() && value.get<quint64>() > quint64(INT64_MAX)) {
            // An unsigned value above INT64_MAX has no qint64 equivalent and is refused rather
            // than wrapped.
            notANumber(key, name, value);
        } else {
            whole = value.get<qint64>();
        }
        out.append(fromUtf8(name), whole);
    }
    return out;
}

std::optional<double> readOptionalNumber(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    if (value == nullptr) return std::nullopt;
    // The empty entry selects the message form that names just the key.
    if (!value->is_number()) notANumber(key, {}, *value);
    return value->get<double>();
}

// The fallback never hides a wrong kind, because readOptionalNumber has already thrown by then.
double readNumber(const Json& object, std::string_view key, double fallback) {
    return readOptionalNumber(object, key).value_or(fallback);
}

// A wrong kind is silently the default here, whereas the number readers throw.
bool readFlag(const Json& object, std::string_view key, bool defaultValue) {
    const Json* value = member(object, key);
    if (value == nullptr || !value->is_boolean()) return defaultValue;
    return value->get<bool>();
}

// Surrounding spaces are ignored. Qt takes a text without Z or an offset as local time.
std::optional<QDateTime> parseDateTime(const QString& text) {
    QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!time.isValid()) return std::nullopt;
    return time;
}

// Converting to UTC first is what makes the fixed Z true: 12:00 at +02:00 is written as
// 10:00:00.000Z.
QString formatUtc(const QDateTime& time) { return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z'; }

Json toJson(const OrderedMap<QString>& map) {
    Json out = Json::object();
    for (const auto& [key, value] : map) out[utf8(key)] = utf8(value);
    return out;
}

Json toJson(const OrderedMap<double>& map) {
    Json out = Json::object();
    for (const auto& [key, value] : map) out[utf8(key)] = value;
    return out;
}

// Kept apart from the double overload so that whole numbers stay integers in the JSON: 150, not
// 150.0.
Json toJson(const OrderedMap<qint64>& map) {
    Json out = Json::object();
    for (const auto& [key, value] : map) out[utf8(key)] = value;
    return out;
}

// Starting from Json::array() makes an empty list [] instead of null.
Json toJson(const QStringList& list) {
    Json out = Json::array();
    for (const auto& item : list) out.push_back(utf8(item));
    return out;
}

}  // namespace themejson
}  // namespace nuvra::theme
