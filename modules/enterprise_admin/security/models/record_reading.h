#pragma once

#include "platform/common/error_text.h"
#include "platform/common/json.h"
#include "platform/common/json_record_fields.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuvra {

// A wire record holding a member of the wrong kind (a real where an integer
// belongs, a text where an object or list belongs).
class RecordFormatError : public GenericError {
public:
    using GenericError::GenericError;
};

namespace records {

// The member, or nullptr when it is absent or null.
const Json* present(const Json& json, std::string_view key);
// The first of `keys` that is present and not null.
const Json* firstPresent(const Json& json, std::initializer_list<std::string_view> keys);

// The value's text form: texts as they are, numbers in decimal, booleans
// "true"/"false"; containers as compact JSON.
QString textForm(const Json& value);
QString text(const Json& json, std::string_view key, const QString& fallback = {});
QString firstText(const Json& json, std::initializer_list<std::string_view> keys, const QString& fallback = {});
std::optional<QString> optionalText(const Json& json, std::string_view key);
std::optional<QString> optionalFirstText(const Json& json, std::initializer_list<std::string_view> keys);

// The text as a JSON string, or null when there is none.
inline Json optionalJson(const std::optional<QString>& value) { return value ? Json(toStdString(*value)) : Json(nullptr); }

// The texts as a JSON list.
Json textListJson(const QStringList& items);

// Only the JSON value true counts.
bool isTrue(const Json& json, std::string_view key);
// Anything but the JSON value false (a missing member too).
bool isNotFalse(const Json& json, std::string_view key);

// A JSON boolean when present (false when absent); another kind throws
// RecordFormatError.
bool strictBool(const Json& json, std::string_view key);
// A JSON integer when present; another kind throws RecordFormatError.
qint64 strictInt(const Json& json, std::string_view key, qint64 fallback = 0);
std::optional<qint64> strictOptionalInt(const Json& json, std::string_view key);
// A JSON number truncated toward zero when present; another kind throws
// RecordFormatError.
std::optional<qint64> truncatedNumber(const Json& json, std::string_view key);
// A JSON object / array when present (nullptr when absent or null);
// another kind throws RecordFormatError.
const Json* strictObject(const Json& json, std::string_view key);
const Json* strictList(const Json& json, std::string_view key);
// Each element of a list member in its text form; `fallback` when absent.
QStringList strictTextList(const Json& json, std::string_view key, const QStringList& fallback = {});

// The rules above in the form a json_record_fields table takes (`text` and
// `strictTextList` have it already): the member's value before the read is
// the fallback, and the rules that take none ignore it.
std::optional<QString> optionalTextField(const Json& json, std::string_view key, const std::optional<QString>& unused);
qint64 strictIntField(const Json& json, std::string_view key, const qint64& fallback);
bool isTrueField(const Json& json, std::string_view key, const bool& unused);
bool isNotFalseField(const Json& json, std::string_view key, const bool& unused);
bool strictBoolField(const Json& json, std::string_view key, const bool& unused);
// The field's key, else the others in order: optionalFirstTextField<"scope_uuid">.
template <JsonKey... Others>
std::optional<QString> optionalFirstTextField(const Json& json, std::string_view key, const std::optional<QString>&) {
    return optionalFirstText(json, {key, Others.view()...});
}
qint64 truncatedNumberField(const Json& json, std::string_view key, const qint64& fallback);
// A list's items in text form, trimmed, empty ones dropped; anything but a
// list gives none.
QStringList trimmedTextListField(const Json& json, std::string_view key, const QStringList& unused);

// How a field table's members go on the wire: texts, counts, flags and text
// lists as they are, an unset optional text as null.
struct RecordFieldWriter {
    void operator()(Json& out, const std::string& key, const QString& value) const { out[key] = toStdString(value); }
    void operator()(Json& out, const std::string& key, const std::optional<QString>& value) const {
        out[key] = optionalJson(value);
    }
    void operator()(Json& out, const std::string& key, qint64 value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, bool value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, const QStringList& value) const { out[key] = textListJson(value); }
};

}  // namespace records
}  // namespace nuvra

namespace nuvra::records {

// Reads each element of a list member (which must be a list of objects)
// with `read`; an absent list gives none.
template <typename T, typename Read>
std::vector<T> strictObjectList(const Json& json, std::string_view key, Read read) {
    std::vector<T> out;
    if (const Json* list = strictList(json, key)) {
        for (const Json& element : *list) {
            if (!element.is_object()) {
                throw RecordFormatError(QStringLiteral("Elements of \"%1\" must be objects.")
                                            .arg(QString::fromUtf8(key.data(), qsizetype(key.size()))));
            }
            out.push_back(read(element));
        }
    }
    return out;
}

}  // namespace nuvra::records
