#pragma once

#include "platform/common/error_text.h"
#include "platform/common/json.h"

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

// An answer's data that must be an object; another kind throws FacilityRecordError.
inline const Json& objectData(const Json& data) {
    if (!data.is_object()) throw FacilityRecordError(QStringLiteral("The answer is not a JSON object."));
    return data;
}

}  // namespace facility_json
}  // namespace nuvra
