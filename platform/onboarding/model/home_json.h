#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace nuvra {

// Tolerant reading of the home data: a missing key or null is absent, any
// other value is used through its text form.
std::optional<QString> presentText(const Json& object, std::string_view key);
// The text form, or the empty text when absent.
QString textOrEmpty(const Json& object, std::string_view key);
// The first of the keys whose text is non-empty, else the empty text.
QString firstNonEmptyText(const Json& object, std::initializer_list<std::string_view> keys);

// The member when it is a list, else nothing.
const Json* listMember(const Json& object, std::string_view key);
// The JSON objects of a list member (other entries are skipped).
std::vector<const Json*> objectEntries(const Json& object, std::string_view key);
// The member when it is a JSON object, else nothing.
const Json* objectMember(const Json& object, std::string_view key);

}  // namespace nuvra
