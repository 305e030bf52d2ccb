#pragma once

// Shared by this folder's tests: reading written records back.

#include "platform/common/json.h"

#include <string>
#include <vector>

namespace nuvra::dynamic_builder::capability_tests {

// The object's keys in their written order.
inline std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

}  // namespace nuvra::dynamic_builder::capability_tests
