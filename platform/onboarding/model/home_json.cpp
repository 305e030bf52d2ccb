/*
 * Reads members of JSON objects without throwing on an unexpected type: text readers convert what
 * they find, and list and object readers return null or an empty list on a mismatch. The pointers
 * returned point into the object passed in, so they are valid only while it lives and is not
 * changed.
 */
#include "platform/onboarding/model/home_json.h"

namespace nuvra {

std::optional<QString> presentText(const Json& object, std::string_view key) {
    const Json* member = findMember(object, key);
    if (member == nullptr) return std::nullopt;
    if (member->is_string()) return toQString(member->get_ref<const std::string&>());
    if (member->is_number() || member->is_boolean()) return readText(object, key);
    // Lists and objects come back as their serialized JSON, so a caller gets text even for a
    // nested value.
    return toQString(member->dump());
}

QString textOrEmpty(const Json& object, std::string_view key) { return presentText(object, key).value_or(QString()); }

QString firstNonEmptyText(const Json& object, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        const QString text = textOrEmpty(object, key);
        // Text is not trimmed here, so a single space counts as non-empty and ends the search.
        if (!text.isEmpty()) return text;
    }
    return {};
}

const Json* listMember(const Json& object, std::string_view key) {
    const Json* member = findMember(object, key);
    return member != nullptr && member->is_array() ? member : nullptr;
}

std::vector<const Json*> objectEntries(const Json& object, std::string_view key) {
    std::vector<const Json*> out;
    if (const Json* list = listMember(object, key)) {
        for (const Json& entry : *list) {
            if (entry.is_object()) out.push_back(&entry);
        }
    }
    return out;
}

const Json* objectMember(const Json& object, std::string_view key) {
    const Json* member = findMember(object, key);
    return member != nullptr && member->is_object() ? member : nullptr;
}

}  // namespace nuvra
