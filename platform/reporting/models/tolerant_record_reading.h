#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/label_map.h"
#include "platform/reporting/models/reporting_type_error.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

// The reporting records' tolerant readers: missing or null values take their
// defaults; a present value of the wrong kind where a kind is required throws
// ReportingTypeError.
namespace nuvra::reporting::tolerant {

// The text form of a present, non-null value (5 gives "5"), else `fallback`.
QString text(const Json& json, std::string_view key, const QString& fallback = {});
std::optional<QString> optionalText(const Json& json, std::string_view key);

// False only for the boolean false / true only for the boolean true.
bool defaultTrueFlag(const Json& json, std::string_view key);
bool defaultFalseFlag(const Json& json, std::string_view key);

// An object when present: copied as texts by key; missing or null gives an empty map.
LabelMap labelMap(const Json& json, std::string_view key);
// An object when present, copied; missing or null gives an empty object.
Json object(const Json& json, std::string_view key);
// A list when present; missing or null gives an empty list.
const Json& list(const Json& json, std::string_view key);
// A list when present, each element in its text form.
QStringList textList(const Json& json, std::string_view key);
// The switches the readers below share, so one record's "2.0 fails" and
// another's "3.7 gives 3" are the same reader set differently.
enum class WholeNumber {
    integerOnly,  // a JSON integer; 2.0 is the wrong kind
    truncated,    // any number, its fraction dropped toward zero
};
enum class WrongKind {
    fails,    // throws ReportingTypeError
    ignored,  // reads as missing
};
enum class OtherElements {
    skipped,  // list elements that are no objects are left out
    fail,     // such an element throws ReportingTypeError
};

// A whole number when present and not null; a number outside the 64-bit
// range is the wrong kind.
std::optional<qint64> integer(const Json& json, std::string_view key, WholeNumber rule = WholeNumber::integerOnly,
                              WrongKind wrongKind = WrongKind::fails);
// A string when present and not null (no text form of other kinds).
std::optional<QString> string(const Json& json, std::string_view key, WrongKind wrongKind = WrongKind::fails);
// A boolean when present and not null.
std::optional<bool> flag(const Json& json, std::string_view key, WrongKind wrongKind = WrongKind::fails);
// The member's text form parsed as an ISO 8601 date and time; a text that is
// no date gives none.
std::optional<QDateTime> dateTime(const Json& json, std::string_view key);
// An object or null is checked as `object` does; the value is not kept.
void checkObject(const Json& json, std::string_view key);

// The object elements of a list, each read by `read`.
template <typename Read>
auto objectList(const Json& json, std::string_view key, Read read, OtherElements others = OtherElements::skipped) {
    QList<decltype(read(json))> records;
    for (const Json& element : list(json, key)) {
        if (element.is_object())
            records << read(element);
        else if (others == OtherElements::fail)
            throw ReportingTypeError(QString::fromUtf8(key.data(), qsizetype(key.size())) +
                                     QStringLiteral(" elements must be objects"));
    }
    return records;
}
// The object elements of a list, copied.
QList<Json> objectCopies(const Json& json, std::string_view key);

// The text form of any value; null gives "null" as a list element does.
QString elementText(const Json& value);

}  // namespace nuvra::reporting::tolerant
