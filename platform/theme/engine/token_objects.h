#pragma once

// Reading nested token objects, shared by the theme engine's readers.

#include "platform/common/json.h"
#include "platform/theme/typography/token_numbers.h"

namespace nuvra::theme::engine_tokens {

// The object member `key` of `parent`, or an empty object when it is absent
// or not an object.
inline const Json& objectAt(const Json& parent, const char* key) {
    static const Json empty = Json::object();
    const Json* value = tokenMember(parent, key);
    return value != nullptr && value->is_object() ? *value : empty;
}

}  // namespace nuvra::theme::engine_tokens
