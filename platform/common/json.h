#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class QJsonValue;

// Ordered JSON keeps the key order that writers rely on and tells integers
// from reals.
using Json = nlohmann::ordered_json;

namespace nuvra {

// UTF-8 conversions between Qt and nlohmann strings.
QString toQString(const std::string& utf8);
std::string toStdString(const QString& text);

// Tolerant readers: a missing key, null, a non-object `json` or a value of
// another kind gives the fallback; they never throw.

// The member, or nullptr when `json` is not an object, the key is absent or null.
const Json* findMember(const Json& json, std::string_view key);

QString readString(const Json& json, std::string_view key, const QString& fallback = {});
// Strings as they are, numbers in their shortest text form, booleans as
// "true"/"false"; other kinds give the fallback.
QString readText(const Json& json, std::string_view key, const QString& fallback = {});
// Integers only (never from reals such as 2.0); unsigned values above the
// qint64 range give the fallback.
std::optional<qint64> readInt(const Json& json, std::string_view key);
qint64 readInt(const Json& json, std::string_view key, qint64 fallback);
// Any number.
std::optional<double> readDouble(const Json& json, std::string_view key);
double readDouble(const Json& json, std::string_view key, double fallback);
std::optional<bool> readBool(const Json& json, std::string_view key);
bool readBool(const Json& json, std::string_view key, bool fallback);
// The string elements of an array member (other elements are skipped).
QStringList readStringList(const Json& json, std::string_view key);
// The member when it is an object / array, else an empty one.
Json readObject(const Json& json, std::string_view key);
Json readArray(const Json& json, std::string_view key);

// Maps a wire text to an enum member by an exact match in `table`; anything
// else (missing, null, another kind, an unknown text) gives `fallback`.
template <typename E>
E readEnum(const Json& json, std::string_view key, std::initializer_list<std::pair<std::string_view, E>> table, E fallback) {
    const Json* member = findMember(json, key);
    if (member == nullptr || !member->is_string()) return fallback;
    const auto& text = member->get_ref<const std::string&>();
    for (const auto& [name, value] : table) {
        if (text == name) return value;
    }
    return fallback;
}

// Deeper documents are refused: copying, printing and destroying a Json
// recurse once per level, so a deeply nested input would overflow the stack.
inline constexpr int kMaxJsonNesting = 512;

// Whether no array or object in the JSON text is nested deeper than maxDepth.
inline bool jsonNestingWithin(std::string_view text, int maxDepth = kMaxJsonNesting) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// Parses JSON text; nothing when it is not valid JSON or nested deeper than kMaxJsonNesting.
std::optional<Json> parseJson(std::string_view text);
std::optional<Json> parseJson(const QByteArray& utf8);

// Conversions to and from Qt's JSON types (QJson cannot tell 1 from 1.0 and
// sorts object keys, so use these only at Qt API boundaries).
QJsonValue toQJson(const Json& json);
Json fromQJson(const QJsonValue& value);

}  // namespace nuvra
