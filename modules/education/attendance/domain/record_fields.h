#pragma once

#include "platform/attendance_crypto/attendance_errors.h"
#include "platform/common/json.h"
#include "platform/common/json_record_fields.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

// Reading rules shared by the education wire records. Failures are
// FormatError.
namespace nuvra::attendance::recordfields {

FormatError listError(const char* key);
FormatError elementError(const char* key);

// The member's text form (numbers in decimal, booleans as "true"/"false");
// absent or null gives the fallback.
QString text(const Json& json, const char* key, const QString& fallback = {});
// The first of two members that is present and not null.
QString textEither(const Json& json, const char* first, const char* second, const QString& fallback = {});
std::optional<QString> optionalText(const Json& json, const char* key);
std::optional<QString> optionalTextEither(const Json& json, const char* first, const char* second);
// A number truncated toward zero; absent or null gives nothing; any other
// value, or a real beyond the integer range, fails.
std::optional<qint64> optionalInteger(const Json& json, const char* key);
qint64 integer(const Json& json, const char* key, qint64 fallback);
// A number without a fraction (3.0 fails); absent or null gives nothing.
std::optional<qint64> optionalStrictInteger(const Json& json, const char* key);
double real(const Json& json, const char* key, double fallback);
// True only for the JSON literal true.
bool flag(const Json& json, const char* key);
// False only for the JSON literal false.
bool noFlag(const Json& json, const char* key);
// A member that must be a text.
QString requiredText(const Json& json, const char* key);
// A text member; absent or null gives the fallback, another kind fails.
QString strictText(const Json& json, const char* key, const QString& fallback = {});
// The member's text as an ISO 8601 date and time; absent, null or
// unparsable gives nothing.
std::optional<QDateTime> dateTime(const Json& json, const char* key);

// The member, or nullptr when absent or null.
const Json* member(const Json& json, const char* key);
void requireObject(const Json& json, const char* what);
// An array member (absent or null: empty) whose elements are texts, other
// values in their text form.
QStringList texts(const Json& json, const char* key);
// An array member (absent or null: empty) whose elements must be texts.
QStringList strictTexts(const Json& json, const char* key);
// An array member (absent or null: empty) of numbers truncated toward zero.
QList<qint64> integers(const Json& json, const char* key);
// An array member (absent or null: empty) of arrays, cells in their text form.
QList<QStringList> textRows(const Json& json, const char* key);
// An object member, or nullptr when absent or null; another kind fails.
const Json* object(const Json& json, const char* key);

// An array member (absent or null: empty) of objects read by `read`.
template <typename T, typename Read>
QList<T> objects(const Json& json, const char* key, Read read) {
    QList<T> items;
    const Json* list = member(json, key);
    if (list == nullptr) return items;
    if (!list->is_array()) throw listError(key);
    for (const Json& item : *list) {
        if (!item.is_object()) throw elementError(key);
        items.append(read(item));
    }
    return items;
}

// The rules above as rules of a field table (platform/common/json_record_fields.h):
// the member's default is the fallback. Table keys are literals, so their
// text ends where the key does.
namespace fieldrule {
inline QString text(const Json& json, std::string_view key, const QString& fallback) {
    return recordfields::text(json, key.data(), fallback);
}
inline QString strictText(const Json& json, std::string_view key, const QString& fallback) {
    return recordfields::strictText(json, key.data(), fallback);
}
inline std::optional<QString> optionalText(const Json& json, std::string_view key, const std::optional<QString>&) {
    return recordfields::optionalText(json, key.data());
}
inline std::optional<qint64> optionalInteger(const Json& json, std::string_view key, const std::optional<qint64>&) {
    return recordfields::optionalInteger(json, key.data());
}
inline qint64 integer(const Json& json, std::string_view key, const qint64& fallback) {
    return recordfields::integer(json, key.data(), fallback);
}
inline double real(const Json& json, std::string_view key, const double& fallback) {
    return recordfields::real(json, key.data(), fallback);
}
inline bool flag(const Json& json, std::string_view key, const bool&) { return recordfields::flag(json, key.data()); }
inline QStringList texts(const Json& json, std::string_view key, const QStringList&) {
    return recordfields::texts(json, key.data());
}
inline std::optional<QDateTime> dateTime(const Json& json, std::string_view key, const std::optional<QDateTime>&) {
    return recordfields::dateTime(json, key.data());
}
inline QString requiredText(const Json& json, std::string_view key, const QString&) {
    return recordfields::requiredText(json, key.data());
}
// A text member, or nothing when absent or null; another kind fails.
inline std::optional<QString> optionalStrictText(const Json& json, std::string_view key, const std::optional<QString>&) {
    if (recordfields::member(json, key.data()) == nullptr) return std::nullopt;
    return recordfields::strictText(json, key.data());
}
inline std::optional<qint64> optionalStrictInteger(const Json& json, std::string_view key, const std::optional<qint64>&) {
    return recordfields::optionalStrictInteger(json, key.data());
}
// A number, or nothing when absent or null; another kind fails.
inline std::optional<double> optionalReal(const Json& json, std::string_view key, const std::optional<double>&) {
    if (recordfields::member(json, key.data()) == nullptr) return std::nullopt;
    return recordfields::real(json, key.data(), 0);
}
inline bool noFlag(const Json& json, std::string_view key, const bool&) { return recordfields::noFlag(json, key.data()); }
inline QStringList strictTexts(const Json& json, std::string_view key, const QStringList&) {
    return recordfields::strictTexts(json, key.data());
}
inline QList<qint64> integers(const Json& json, std::string_view key, const QList<qint64>&) {
    return recordfields::integers(json, key.data());
}
inline QList<QStringList> textRows(const Json& json, std::string_view key, const QList<QStringList>&) {
    return recordfields::textRows(json, key.data());
}
// The field's key when present and not null, else the other key's.
template <JsonKey Other>
QString textEither(const Json& json, std::string_view key, const QString& fallback) {
    return recordfields::textEither(json, key.data(), Other.text, fallback);
}
template <JsonKey Other>
std::optional<QString> optionalTextEither(const Json& json, std::string_view key, const std::optional<QString>&) {
    return recordfields::optionalTextEither(json, key.data(), Other.text);
}
// An array member of objects, each read by the element's own fromJson.
template <typename T>
QList<T> records(const Json& json, std::string_view key, const QList<T>&) {
    return recordfields::objects<T>(json, key.data(), T::fromJson);
}
}  // namespace fieldrule

}  // namespace nuvra::attendance::recordfields
