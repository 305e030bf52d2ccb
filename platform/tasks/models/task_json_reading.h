#pragma once

#include "platform/common/json.h"
#include "platform/common/json_record_fields.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>
#include <vector>

// The lenient reading rules of the task records: any JSON value has a text
// form, integers are parsed from that text, codes are kept as sent.
namespace nuvra::task_json {

// Strings as they are, whole numbers in decimal, other numbers as
// `fractionText` prints them (the shared number writer unless told),
// booleans "true"/"false", null "null", arrays and objects as compact JSON.
QString textForm(const Json& value, QString (*fractionText)(double) = nullptr);

QString text(const Json& json, std::string_view key, const QString& fallback = {});
// None for a missing or null member.
std::optional<QString> optionalText(const Json& json, std::string_view key);
qint64 integer(const Json& json, std::string_view key, qint64 fallback);
// Default false: only JSON true. Default true: only JSON false turns it off.
bool flag(const Json& json, std::string_view key, bool fallback);
Json map(const Json& json, std::string_view key);
QStringList textList(const Json& json, std::string_view key);

template <typename T>
std::vector<T> records(const Json& json, std::string_view key) {
    std::vector<T> result;
    const Json* list = findMember(json, key);
    if (list == nullptr || !list->is_array()) return result;
    for (const Json& element : *list) {
        if (element.is_object()) result.push_back(T::fromJson(element));
    }
    return result;
}

template <typename T>
std::optional<T> record(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr || !member->is_object()) return std::nullopt;
    return T::fromJson(*member);
}

// The rules above as rules of a field table (platform/common/json_record_fields.h):
// the member's default is the fallback.
namespace fieldrule {
inline constexpr auto text = jsonRule<&task_json::text>;
inline constexpr auto optionalText = jsonRule<&task_json::optionalText>;
inline constexpr auto integer = jsonRule<&task_json::integer>;
inline constexpr auto flag = jsonRule<&task_json::flag>;
inline constexpr auto map = jsonRule<&task_json::map>;
inline constexpr auto textList = jsonRule<&task_json::textList>;
template <typename T>
std::vector<T> records(const Json& json, std::string_view key, const std::vector<T>&) {
    return task_json::records<T>(json, key);
}
template <typename T>
std::optional<T> record(const Json& json, std::string_view key, const std::optional<T>&) {
    return task_json::record<T>(json, key);
}
}  // namespace fieldrule

}  // namespace nuvra::task_json
