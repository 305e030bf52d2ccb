#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QStringList>

#include <optional>
#include <string_view>

// Reads for capability records whose stored shapes are only expected: a
// member of the wrong kind counts as absent instead of failing the read.
namespace nuvra::dynamic_builder::lenient {

bool boolean(const Json& object, std::string_view key, bool fallback);
// Any JSON number, a fraction cut toward zero; anything else gives `fallback`.
int wholeNumber(const Json& object, std::string_view key, int fallback);
// The elements of a list in their text form; `fallback` when not a list.
QStringList textList(const Json& object, std::string_view key, const QStringList& fallback = {});
// The object elements of a list, in order; others skipped.
QList<Json> objectElements(const Json& list);
QList<Json> objectElements(const Json& object, std::string_view key);
// ISO 8601 text or null.
Json dateTime(const std::optional<QDateTime>& value);
Json optionalText(const std::optional<QString>& value);

}  // namespace nuvra::dynamic_builder::lenient
