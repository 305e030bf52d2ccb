#pragma once

#include "platform/common/error_text.h"
#include "platform/common/json.h"
#include "platform/common/json_record_fields.h"

#include <QDateTime>
#include <QString>

#include <initializer_list>
#include <optional>
#include <string_view>

namespace nuvra {

// A facility record holding a member of the wrong JSON kind.
class FacilityRecordError : public GenericError {
public:
    using GenericError::GenericError;
};

namespace facility_json {

// The first of `keys` that is present and not null, else nullptr.
const Json* firstPresent(const Json& json, std::initializer_list<std::string_view> keys);
// Texts as they are, numbers and booleans in their printed form, containers
// as compact JSON.
QString textOf(const Json& value);
std::optional<QString> firstText(const Json& json, std::initializer_list<std::string_view> keys);

// Strict readers: absent or null gives none; another kind throws
// FacilityRecordError naming the key.
std::optional<QString> strictString(const Json& json, std::string_view key);
std::optional<qint64> strictWhole(const Json& json, std::string_view key);  // any number, truncated
std::optional<double> strictReal(const Json& json, std::string_view key);
std::optional<bool> strictBool(const Json& json, std::string_view key);
// An object, else an empty object; never throws.
Json objectOrEmpty(const Json& json, std::string_view key);
// The text of the member parsed as an ISO-8601 date and time, else none.
std::optional<QDateTime> isoDate(const Json& json, std::string_view key);

// Writers: a text as a JSON string, and a member set only when the value is there.
inline Json jsonText(const QString& value) { return toStdString(value); }
inline void putIfSet(Json& out, const char* key, const std::optional<QString>& value) {
    if (value) out[key] = jsonText(*value);
}
inline void putIfSet(Json& out, const char* key, const std::optional<double>& value) {
    if (value) out[key] = *value;
}
inline void putIfSet(Json& out, const char* key, const std::optional<QDateTime>& value) {
    if (value) out[key] = jsonText(value->toString(Qt::ISODateWithMs));
}

// The strict readers and the writers above as rules of a field table
// (platform/common/json_record_fields.h): the member's default is the
// fallback of a missing or null member.
namespace fieldrule {
inline QString text(const Json& json, std::string_view key, const QString& fallback) {
    return strictString(json, key).value_or(fallback);
}
inline constexpr auto optionalText = jsonRule<&strictString>;
inline qint64 whole(const Json& json, std::string_view key, const qint64& fallback) {
    return strictWhole(json, key).value_or(fallback);
}
inline constexpr auto real = jsonRule<&strictReal>;
inline bool flag(const Json& json, std::string_view key, const bool& fallback) {
    return strictBool(json, key).value_or(fallback);
}
inline constexpr auto object = jsonRule<&objectOrEmpty>;
inline constexpr auto date = jsonRule<&isoDate>;
}  // namespace fieldrule

// Texts, numbers, flags and objects always; optional members only when set.
struct FacilityFieldWriter {
    void operator()(Json& out, const std::string& key, const QString& value) const { out[key] = jsonText(value); }
    void operator()(Json& out, const std::string& key, qint64 value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, bool value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, const Json& value) const { out[key] = value; }
    template <typename T>
    void operator()(Json& out, const std::string& key, const std::optional<T>& value) const {
        putIfSet(out, key.c_str(), value);
    }
};

// An answer's data that must be an object; another kind throws FacilityRecordError.
inline const Json& objectData(const Json& data) {
    if (!data.is_object()) throw FacilityRecordError(QStringLiteral("The answer is not a JSON object."));
    return data;
}

}  // namespace facility_json
}  // namespace nuvra
