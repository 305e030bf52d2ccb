#pragma once

#include "platform/common/json.h"
#include "platform/common/ordered_map.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <string_view>

// Reading and writing rules shared by every record of the theme package
// format: missing and null alike, texts in their text form, nested records
// only from objects, strict numbers.
namespace nuvra::theme {

// A theme package JSON value of the wrong kind where the format insists on
// one (a number map holding a text, a brand image that is not an object).
class ThemeFormatError : public std::runtime_error {
public:
    explicit ThemeFormatError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

namespace themejson {

inline QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline std::string utf8(const QString& text) { return text.toStdString(); }

// The member, or nullptr when `object` is not an object, lacks the key or
// holds null there.
const Json* member(const Json& object, std::string_view key);
// The member when it is a JSON object, else nullptr.
const Json* objectMember(const Json& object, std::string_view key);

// Texts as they are, integers by their digits, reals as "2.5" / "2.0",
// booleans "true" / "false"; null is the empty text.
QString textForm(const Json& value);

QString readText(const Json& object, std::string_view key, const QString& fallback = {});
std::optional<QString> readOptionalText(const Json& object, std::string_view key);
// Each item's text form; a value that is not a list gives an empty list.
QStringList readTextList(const Json& object, std::string_view key);
// The member when it is an object, else an empty object.
Json readFreeForm(const Json& object, std::string_view key);
// Entries in text form (null gives the empty text).
OrderedMap<QString> textMap(const Json& object);
OrderedMap<QString> readTextMap(const Json& object, std::string_view key);
// Every value must be a number (null included), else ThemeFormatError.
OrderedMap<double> readNumberMap(const Json& object, std::string_view key);
// As readNumberMap, fractions truncated toward zero.
OrderedMap<qint64> readIntegerMap(const Json& object, std::string_view key);
// Absent when missing or null; a present non-number is a ThemeFormatError.
std::optional<double> readOptionalNumber(const Json& object, std::string_view key);
double readNumber(const Json& object, std::string_view key, double fallback);
// A flag that is `defaultValue` unless the JSON holds the boolean opposite.
bool readFlag(const Json& object, std::string_view key, bool defaultValue);

// An ISO 8601 date-time, or nothing when unparsable.
std::optional<QDateTime> parseDateTime(const QString& text);
// UTC with three fraction digits and a trailing Z.
QString formatUtc(const QDateTime& time);

Json toJson(const OrderedMap<QString>& map);
Json toJson(const OrderedMap<double>& map);
Json toJson(const OrderedMap<qint64>& map);
Json toJson(const QStringList& list);

// Enumerations: wire value = member name, matched exactly.
template <typename E, std::size_t N>
E readEnum(const Json& object, std::string_view key, const std::string_view (&names)[N], E fallback) {
    const Json* value = member(object, key);
    if (value == nullptr || !value->is_string()) return fallback;
    const auto& text = value->get_ref<const std::string&>();
    for (std::size_t i = 0; i < N; ++i) {
        if (text == names[i]) return E(i);
    }
    return fallback;
}

}  // namespace themejson
}  // namespace nuvra::theme
