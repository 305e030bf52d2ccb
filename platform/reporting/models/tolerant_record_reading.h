#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/label_map.h"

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
// An integer when present and not null.
std::optional<qint64> integer(const Json& json, std::string_view key);

// The object elements of a list (others skipped), each read by `read`.
template <typename Read>
auto objectList(const Json& json, std::string_view key, Read read) {
    QList<decltype(read(json))> records;
    for (const Json& element : list(json, key)) {
        if (element.is_object()) records << read(element);
    }
    return records;
}

// The text form of any value; null gives "null" as a list element does.
QString elementText(const Json& value);

}  // namespace nuvra::reporting::tolerant
