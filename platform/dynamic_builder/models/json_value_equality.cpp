/*
 * Compares JSON values deeply and hashes them to match, both by recursion through lists and
 * objects. The two functions must change together: values that compare equal have to hash equally,
 * or hashed containers would lose entries.
 */
#include "platform/dynamic_builder/models/json_value_equality.h"

#include <functional>

namespace nuvra::dynamic_builder {

bool jsonValuesEqual(const Json& a, const Json& b) {
    // Comes before the type check because 1 and 1.0 have different JSON types yet count as equal.
    if (a.is_number() && b.is_number()) {
        return a == b;
    }
    if (a.type() != b.type()) {
        return false;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!jsonValuesEqual(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
    if (a.is_object()) {
        if (a.size() != b.size()) {
            return false;
        }
        // With equal sizes and unique keys, finding each key of a in b is enough; b cannot hold an
        // extra one.
        for (const auto& [key, value] : a.items()) {
            const auto other = b.find(key);
            if (other == b.end() || !jsonValuesEqual(value, *other)) {
                return false;
            }
        }
        return true;
    }
    return a == b;
}

std::size_t jsonValueHash(const Json& value) {
    constexpr std::size_t mix = 0x9e3779b97f4a7c15ull;
    switch (value.type()) {
    // Adding 0.0 turns -0.0 into 0.0, since the two compare equal.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        // Numbers hash by value so that 1 and 1.0 agree.
        return std::hash<double>{}(value.get<double>() + 0.0);
    case Json::value_t::array: {
        std::size_t seed = 0x51;
        for (const Json& element : value) {
            // Multiplying at each step makes the element order count, as it does in the
            // comparison.
            seed = (seed ^ jsonValueHash(element)) * mix + 0x3;
        }
        return seed;
    }
    case Json::value_t::object: {
        // Order-independent: sum of the entry hashes.
        std::size_t total = 0x0b;
        for (const auto& [key, element] : value.items()) {
            total += (std::hash<std::string>{}(key)*mix) ^ jsonValueHash(element);
        }
        return total;
    }
    case Json::value_t::string: return std::hash<std::string>{}(value.get_ref<const std::string&>());
    case Json::value_t::boolean: return value.get<bool>() ? 0x7 : 0x5;
    default: return 0;
    }
}

}  // namespace nuvra::dynamic_builder
