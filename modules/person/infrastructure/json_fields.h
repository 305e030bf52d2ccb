#pragma once

#include "platform/common/json.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <string_view>

namespace nuvra::person {

// The text form of the first of `keys` present and not null.
std::optional<QString> firstText(const Json& json, std::initializer_list<std::string_view> keys);
// Writes `value` under `key` when present.
void writeOptional(Json& json, const char* key, const std::optional<QString>& value);
// Throws MalformedResponse unless `data` is an object.
const Json& requireObject(const Json& data);

}  // namespace nuvra::person
