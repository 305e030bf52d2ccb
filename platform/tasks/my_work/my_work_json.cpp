/*
 * Reads members of a JSON object without failing on a missing member or an unexpected type. Each
 * reader looks the member up with findMember and falls back to a neutral value; texts and integers
 * both go through textForm, so they agree on how a value is written.
 */
#include "platform/tasks/my_work/my_work_json.h"

#include "platform/common/numbers.h"
#include "platform/tasks/models/task_json_reading.h"

namespace nuvra::my_work_json {

QString textForm(const Json& value) { return task_json::textForm(value, shortestNumberTextWithPoint); }

// An empty string that is present is returned as it is; it does not trigger the fallback.
QString text(const Json& json, std::string_view key, const QString& fallback) {
    const Json* member = findMember(json, key);
    if (member == nullptr || member->is_null()) return fallback;
    return textForm(*member);
}

qint64 integerOf(const Json& value) {
    if (value.is_null()) return 0;
    return parseStrictInteger(textForm(value)).value_or(0);
}

qint64 integer(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    return member == nullptr ? 0 : integerOf(*member);
}

bool flag(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    // The type is tested before get<bool>(), so "true" or 1 gives false instead of a failed
    // conversion.
    return member != nullptr && member->is_boolean() && member->get<bool>();
}

QStringList textList(const Json& json, std::string_view key) {
    QStringList result;
    const Json* list = findMember(json, key);
    if (list == nullptr || !list->is_array()) return result;
    for (const Json& element : *list) result.append(textForm(element));
    return result;
}

QList<QPair<QString, qint64>> intMap(const Json& json, std::string_view key) {
    QList<QPair<QString, qint64>> result;
    const Json* map = findMember(json, key);
    if (map == nullptr || !map->is_object()) return result;
    // An entry that is not a whole number stays in the list with 0: {"X": 1.5} gives X, 0.
    for (auto it = map->begin(); it != map->end(); ++it) result.append({toQString(it.key()), integerOf(it.value())});
    return result;
}

Json object(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr || !member->is_object()) return Json::object();
    return *member;
}

}  // namespace nuvra::my_work_json
