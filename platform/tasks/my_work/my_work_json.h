#pragma once

#include "platform/common/json.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

// The tolerant reading rules of the inbox's answers: a value's text form is
// what numbers and texts are read from, so "7" is 7 while 7.0 is not whole.
namespace nuvra::my_work_json {

// Texts as sent, booleans "true"/"false", whole numbers in decimal, other
// numbers with their fraction ("7.0"), arrays and objects as compact JSON.
QString textForm(const Json& value);
// The fallback for a missing or null member.
QString text(const Json& json, std::string_view key, const QString& fallback = {});
// The member's text parsed as a whole decimal number, else 0.
qint64 integerOf(const Json& value);
qint64 integer(const Json& json, std::string_view key);
// Only JSON true.
bool flag(const Json& json, std::string_view key);
QStringList textList(const Json& json, std::string_view key);
// Each entry of an object member as an integer, in the object's order.
QList<QPair<QString, qint64>> intMap(const Json& json, std::string_view key);
// A copy of an object member; an empty object otherwise.
Json object(const Json& json, std::string_view key);

}  // namespace nuvra::my_work_json
