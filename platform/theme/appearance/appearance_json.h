#pragma once

// Reading appearance records that arrive in snake_case or camelCase.

#include "platform/common/json.h"
#include "platform/theme/package/theme_json.h"

#include <string_view>

namespace nuvra::theme::appearancejson {

// The member under its snake_case name, else under its camelCase name, or
// nullptr when neither is present.
inline const Json* either(const Json& json, std::string_view snake, std::string_view camel) {
    const Json* value = themejson::member(json, snake);
    return value != nullptr ? value : themejson::member(json, camel);
}

}  // namespace nuvra::theme::appearancejson
