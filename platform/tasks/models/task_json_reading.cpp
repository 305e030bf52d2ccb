/*
 * Readers that take one member of a JSON object and return it as a Qt value. Apart from map, which
 * hands over to readObject, they look the member up with findMember and return the fallback or an
 * empty result when it is absent or has an unsuitable type. Text and integers share textForm, so
 * both accept a value sent either as a number or as a string.
 */
#include "platform/tasks/models/task_json_reading.h"

#include "platform/common/numbers.h"

namespace nuvra::task_json {

QString textForm(const Json& value, QString (*fractionText)(double)) {
    if (value.is_string()) return toQString(value.get_ref<const std::string&>());
    if (value.is_boolean()) return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.is_number_integer()) return toQString(value.dump());
    if (value.is_number_float()) return (fractionText ? fractionText : jsNumberToString)(value.get<double>());
    if (value.is_null()) return QStringLiteral("null");
    return toQString(value.dump());
}

QString text(const Json& json, std::string_view key, const QString& fallback) {
    const Json* member = findMember(json, key);
    return member == nullptr ? fallback : textForm(*member);
}

std::optional<QString> optionalText(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return std::nullopt;
    return textForm(*member);
}

qint64 integer(const Json& json, std::string_view key, qint64 fallback) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return fallback;
    // Going through the text form makes 7 and "7" both give 7, while 7.5 and "x" do not parse and
    // give the fallback.
    return parseStrictInteger(textForm(*member)).value_or(fallback);
}

bool flag(const Json& json, std::string_view key, bool fallback) {
    const Json* member = findMember(json, key);
    if (member == nullptr || !member->is_boolean()) return fallback;
    return member->get<bool>();
}

Json map(const Json& json, std::string_view key) { return readObject(json, key); }

QStringList textList(const Json& json, std::string_view key) {
    QStringList result;
    const Json* list = findMember(json, key);
    if (list == nullptr || !list->is_array()) return result;
    // Elements are not filtered by type: ["CLAIM",5,null] becomes "CLAIM", "5", "null".
    for (const Json& element : *list) result.append(textForm(element));
    return result;
}

}  // namespace nuvra::task_json
