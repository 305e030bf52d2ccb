#pragma once

#include "platform/common/json.h"
#include "platform/common/json_record_fields.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace nuvra::lab {

// A wire record that cannot be read (a list that is no list, a count that is
// no number); the whole read fails.
class LabRecordReadError : public std::runtime_error {
public:
    explicit LabRecordReadError(const std::string& what) : std::runtime_error(what) {}
};

// How a list key that holds no array, or an entry that is no object, is taken.
enum class ListRule {
    strict,   // missing or null: empty; anything else fails the read
    lenient,  // not an array: empty; entries that are no objects are skipped
};

// The value's text form (42 -> "42"), absent for a missing key or null.
std::optional<QString> optionalText(const Json& json, std::string_view key);
QString text(const Json& json, std::string_view key, const QString& fallback = {});
// The first key with a non-null value.
std::optional<QString> firstText(const Json& json, std::initializer_list<std::string_view> keys);

// True only when the key holds JSON true.
bool trueOnly(const Json& json, std::string_view key);
// True unless the key holds JSON false.
bool trueUnlessFalse(const Json& json, std::string_view key);

// A count that must be a JSON number (truncated); null or missing: fallback.
qint64 numberCount(const Json& json, std::string_view key, qint64 fallback);
// A JSON number truncated, else the text form parsed as a decimal integer,
// else the fallback.
qint64 countFromText(const Json& json, std::string_view key, qint64 fallback);
// Only a JSON integer counts; anything else gives the fallback.
qint64 integerOnly(const Json& json, std::string_view key, qint64 fallback);
// A JSON integer unchanged, else the text form parsed; absent when it does not parse.
std::optional<qint64> optionalIntegerFromText(const Json& json, std::string_view key);
// A JSON number unchanged, else the text form parsed as a decimal number.
std::optional<double> optionalRealFromText(const Json& json, std::string_view key);
// A JSON number as a real; absent for missing or null; anything else fails the read.
std::optional<double> strictReal(const Json& json, std::string_view key);

// A copy of the object under the key, an empty object for anything else.
Json objectOrEmpty(const Json& json, std::string_view key);
// The object under the key; absent for missing, null or another kind.
std::optional<Json> optionalObject(const Json& json, std::string_view key);

// The entries' text forms under the rule (strict: a non-array fails).
QStringList textList(const Json& json, std::string_view key, ListRule rule);
// The object entries of a list under the rule.
std::vector<Json> objectList(const Json& json, std::string_view key, ListRule rule);

template <typename T>
std::vector<T> recordList(const Json& json, std::string_view key, ListRule rule, const std::function<T(const Json&)>& read) {
    std::vector<T> records;
    for (const Json& entry : objectList(json, key, rule)) records.push_back(read(entry));
    return records;
}

template <typename T>
Json recordsJson(const std::vector<T>& records) {
    Json list = Json::array();
    for (const T& record : records) list.push_back(record.toJson());
    return list;
}

// Writers for the "if set" keys.
void putIfSet(Json& out, const char* key, const std::optional<QString>& value);
Json textJson(const QString& text);
Json textListJson(const QStringList& texts);

// The readers above as rules of a field table (platform/common/json_record_fields.h):
// the member's default is the fallback.
namespace fieldrule {

// The field's key, else the others in order: firstText<"uuid">.
template <JsonKey... Others>
std::optional<QString> optionalFirstText(const Json& json, std::string_view key, const std::optional<QString>&) {
    return lab::firstText(json, {key, Others.view()...});
}
template <JsonKey... Others>
QString firstText(const Json& json, std::string_view key, const QString& fallback) {
    return lab::firstText(json, {key, Others.view()...}).value_or(fallback);
}

// A wire enum through its own parser (which gives its fallback member).
template <typename Enum>
typename Enum::Value wireEnum(const Json& json, std::string_view key, const typename Enum::Value&) {
    return Enum::fromWireString(lab::optionalText(json, key));
}

inline constexpr auto optionalText = jsonRule<&lab::optionalText>;
inline constexpr auto text = jsonRule<&lab::text>;
inline constexpr auto countFromText = jsonRule<&lab::countFromText>;
inline constexpr auto numberCount = jsonRule<&lab::numberCount>;
inline constexpr auto integerOnly = jsonRule<&lab::integerOnly>;
inline constexpr auto integerFromText = jsonRule<&optionalIntegerFromText>;
inline constexpr auto realFromText = jsonRule<&optionalRealFromText>;
inline constexpr auto objectOrEmpty = jsonRule<&lab::objectOrEmpty>;
inline constexpr auto trueOnly = jsonRule<&lab::trueOnly>;
inline QStringList strictTextList(const Json& json, std::string_view key, const QStringList&) {
    return textList(json, key, ListRule::strict);
}
inline QStringList lenientTextList(const Json& json, std::string_view key, const QStringList&) {
    return textList(json, key, ListRule::lenient);
}
inline std::vector<Json> lenientObjects(const Json& json, std::string_view key, const std::vector<Json>&) {
    return objectList(json, key, ListRule::lenient);
}
inline constexpr auto optionalObject = jsonRule<&lab::optionalObject>;
inline constexpr auto strictReal = jsonRule<&lab::strictReal>;
inline constexpr auto trueUnlessFalse = jsonRule<&lab::trueUnlessFalse>;
// A list of records, each read by the element's own fromJson.
template <typename T, ListRule rule>
std::vector<T> records(const Json& json, std::string_view key, const std::vector<T>&) {
    return recordList<T>(json, key, rule, &T::fromJson);
}
}  // namespace fieldrule

// How a field table's members go on the wire: texts, counts and lists
// always, optional members and loose objects only when set. A wire enum
// goes as the text its `wireText` overload gives.
struct LabFieldWriter {
    void operator()(Json& out, const std::string& key, const QString& value) const { out[key] = textJson(value); }
    void operator()(Json& out, const std::string& key, const std::optional<QString>& value) const {
        if (value) out[key] = textJson(*value);
    }
    void operator()(Json& out, const std::string& key, qint64 value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, bool value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, const std::optional<qint64>& value) const {
        if (value) out[key] = *value;
    }
    void operator()(Json& out, const std::string& key, const std::optional<double>& value) const {
        if (value) out[key] = *value;
    }
    void operator()(Json& out, const std::string& key, const QStringList& value) const { out[key] = textListJson(value); }
    void operator()(Json& out, const std::string& key, const Json& value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, const std::optional<Json>& value) const {
        if (value) out[key] = *value;
    }
    void operator()(Json& out, const std::string& key, const std::vector<Json>& value) const {
        if (!value.empty()) out[key] = Json(value);
    }
    template <typename Record>
    void operator()(Json& out, const std::string& key, const std::vector<Record>& value) const {
        out[key] = recordsJson(value);
    }
    template <typename Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
    void operator()(Json& out, const std::string& key, Enum value) const {
        out[key] = textJson(wireText(value));
    }
};

// The same, but an unset optional member goes out as null.
struct LabFieldWriterWithNulls : LabFieldWriter {
    using LabFieldWriter::operator();
    void operator()(Json& out, const std::string& key, const std::optional<QString>& value) const {
        out[key] = value ? textJson(*value) : Json(nullptr);
    }
    void operator()(Json& out, const std::string& key, const std::optional<double>& value) const {
        out[key] = value ? Json(*value) : Json(nullptr);
    }
};

template <typename Record, typename Fields>
Record readRecord(const Json& json, const Fields& fields) {
    return readJsonRecord<Record>(json, fields);
}

template <typename Record, typename Fields, typename Writer = LabFieldWriter>
Json writeRecord(const Record& record, const Fields& fields, const Writer& writer = {}) {
    return writeJsonRecord(record, fields, writer);
}

}  // namespace nuvra::lab
