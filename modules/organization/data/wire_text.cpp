/*
 * Reads text members out of JSON records in two ways: textForm converts whatever it finds, while
 * strictText and strictTextOf throw on anything but a string.
 */
#include "modules/organization/data/wire_text.h"

#include <string>

namespace nuvra {

StructureFieldError::StructureFieldError(std::string_view key, const char* wanted)
    : std::runtime_error("\"" + std::string(key) + "\" must be " + wanted) {}

std::optional<QString> textForm(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (!member) return std::nullopt;
    if (member->is_string()) return toQString(member->get_ref<const std::string&>());
    if (member->is_object() || member->is_array()) return toQString(member->dump());
    // Strings, objects and arrays are handled above, so only numbers and booleans get here.
    return readText(json, key);
}

std::optional<QString> strictText(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (!member) return std::nullopt;
    if (!member->is_string()) throw StructureFieldError(key, "a text");
    return toQString(member->get_ref<const std::string&>());
}

std::optional<QString> strictTextOf(const Json& json, std::string_view first, std::string_view second) {
    // A wrong kind under the first key throws before the second is tried: {"unit_code": 12,
    // "code": "B"} fails and does not give "B".
    if (auto value = strictText(json, first)) return value;
    return strictText(json, second);
}

}  // namespace nuvra
