/*
 * Reads typed values out of parsed JSON and converts between Json, UTF-8 text and Qt's JSON types.
 * The read functions go through findMember(), which makes a non-object parent, an absent key and
 * an explicit null look alike; a value of an unsuitable type then gives the fallback, nullopt or
 * an empty container instead of an error. Parsing also reports failure as nullopt. The two QJson
 * converters call themselves for nested values, so their stack use grows with the nesting depth.
 */
#include "platform/common/json.h"

#include "platform/common/numbers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <limits>

namespace nuvra {

// The explicit length keeps text after an embedded NUL character.
QString toQString(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::string toStdString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

const Json* findMember(const Json& json, std::string_view key) {
    if (!json.is_object()) return nullptr;
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return nullptr;
    // Points into `json`, so it is valid only while that value lives unchanged.
    return &*it;
}

namespace {

std::optional<qint64> integerValue(const Json& value) {
    // Tested first because is_number_integer() is also true for unsigned values, and those above
    // 9223372036854775807 would not fit a qint64.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) return std::nullopt;
        return static_cast<qint64>(u);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

}  // namespace

QString readString(const Json& json, std::string_view key, const QString& fallback) {
    const Json* member = findMember(json, key);
    if (member == nullptr || !member->is_string()) return fallback;
    return toQString(member->get_ref<const std::string&>());
}

QString readText(const Json& json, std::string_view key, const QString& fallback) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return fallback;
    if (member->is_string()) return toQString(member->get_ref<const std::string&>());
    if (member->is_boolean()) return member->get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    if (auto integer = integerValue(*member)) return QString::number(*integer);
    // Only values above the qint64 range get here, such as 9223372036854775808, which prints in
    // full.
    if (member->is_number_unsigned()) return QString::number(member->get<std::uint64_t>());
    if (member->is_number_float()) return jsNumberToString(member->get<double>());
    return fallback;
}

std::optional<qint64> readInt(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return std::nullopt;
    // A float is not converted: 5 is read as 5, but 5.0 and "5" give nullopt.
    return integerValue(*member);
}

qint64 readInt(const Json& json, std::string_view key, qint64 fallback) { return readInt(json, key).value_or(fallback); }

std::optional<double> readDouble(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr || !member->is_number()) return std::nullopt;
    // Integers are accepted too, so 5 gives 5.0; one beyond 2^53 may be rounded.
    return member->get<double>();
}

double readDouble(const Json& json, std::string_view key, double fallback) { return readDouble(json, key).value_or(fallback); }

std::optional<bool> readBool(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr || !member->is_boolean()) return std::nullopt;
    return member->get<bool>();
}

bool readBool(const Json& json, std::string_view key, bool fallback) { return readBool(json, key).value_or(fallback); }

QStringList readStringList(const Json& json, std::string_view key) {
    QStringList result;
    const Json* member = findMember(json, key);
    if (member == nullptr || !member->is_array()) return result;
    for (const auto& element : *member) {
        // Other elements are skipped, so ["a", 1, "b"] gives two entries and positions may shift
        // against the source array.
        if (element.is_string()) result.append(toQString(element.get_ref<const std::string&>()));
    }
    return result;
}

Json readObject(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr || !member->is_object()) return Json::object();
    // Returned by value, so the copy can outlive `json`, and changes to it do not reach the
    // source.
    return *member;
}

Json readArray(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr || !member->is_array()) return Json::array();
    return *member;
}

std::optional<Json> parseJson(std::string_view text) {
    // Comes before the parse, so text failing the nesting check never reaches the parser.
    if (!jsonNestingWithin(text)) return std::nullopt;
    Json result = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error shows up as a discarded value. The text "null" is valid
    // and gives an optional holding JSON null, not nullopt.
    if (result.is_discarded()) return std::nullopt;
    return result;
}

std::optional<Json> parseJson(const QByteArray& utf8) {
    return parseJson(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QJsonValue toQJson(const Json& json) {
    switch (json.type()) {
    case Json::value_t::null: return QJsonValue(QJsonValue::Null);
    case Json::value_t::boolean: return QJsonValue(json.get<bool>());
    case Json::value_t::number_integer: return QJsonValue(static_cast<qint64>(json.get<std::int64_t>()));
    case Json::value_t::number_unsigned: {
        const auto u = json.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) {
            return QJsonValue(static_cast<qint64>(u));
        }
        // Too big for qint64, so precision may be lost: 18446744073709551615 becomes
        // 18446744073709551616.
        return QJsonValue(static_cast<double>(u));
    }
    case Json::value_t::number_float: return QJsonValue(json.get<double>());
    case Json::value_t::string: return QJsonValue(toQString(json.get_ref<const std::string&>()));
    case Json::value_t::array: {
        QJsonArray array;
        for (const auto& element : json) array.append(toQJson(element));
        return array;
    }
    case Json::value_t::object: {
        QJsonObject object;
        for (auto it = json.begin(); it != json.end(); ++it) object.insert(toQString(it.key()), toQJson(it.value()));
        return object;
    }
    case Json::value_t::binary:
    case Json::value_t::discarded: break;
    }
    // QJsonObject::insert() removes the key for an Undefined value, so a binary member is left out
    // of the converted object.
    return QJsonValue(QJsonValue::Undefined);
}

Json fromQJson(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool: return value.toBool();
    case QJsonValue::Double: {
        // QJson keeps integers up to 2^53 exactly; give those back as integers.
        const QVariant variant = value.toVariant();
        // Returning an integer type keeps readInt() working after a conversion, as it rejects
        // floats.
        if (variant.typeId() == QMetaType::LongLong) return static_cast<std::int64_t>(variant.toLongLong());
        return value.toDouble();
    }
    case QJsonValue::String: return toStdString(value.toString());
    case QJsonValue::Array: {
        Json array = Json::array();
        for (const auto& element : value.toArray()) array.push_back(fromQJson(element));
        return array;
    }
    case QJsonValue::Object: {
        Json object = Json::object();
        const QJsonObject source = value.toObject();
        for (auto it = source.begin(); it != source.end(); ++it) object[toStdString(it.key())] = fromQJson(it.value());
        return object;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined: break;
    }
    // Json has no undefined value, so Undefined becomes null like Null itself.
    return nullptr;
}

}  // namespace nuvra
