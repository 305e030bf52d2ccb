#pragma once

#include "platform/common/json.h"

#include <string_view>
#include <vector>

namespace nuvra {

// The reading rules the notification records share.

// True only for a JSON true.
inline bool readExactlyTrue(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    return member != nullptr && member->is_boolean() && member->get<bool>();
}

// True unless the member is a JSON false.
inline bool readTrueUnlessFalse(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    return !(member != nullptr && member->is_boolean() && !member->get<bool>());
}

// The objects of the array under `key`, each read by T::fromJson; entries
// that are no objects are passed over, anything but an array reads empty.
template <typename T>
std::vector<T> readObjectList(const Json& json, std::string_view key) {
    std::vector<T> out;
    const Json* list = findMember(json, key);
    if (list == nullptr || !list->is_array()) return out;
    for (const Json& entry : *list) {
        if (entry.is_object()) out.push_back(T::fromJson(entry));
    }
    return out;
}

}  // namespace nuvra
