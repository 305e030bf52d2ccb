/*
 * Reads and writes single JSON members for person records, leaving the choice of a default to the
 * caller.
 */
#include "modules/person/infrastructure/json_fields.h"

#include "platform/network/response_envelope.h"

namespace nuvra::person {

std::optional<QString> firstText(const Json& json, std::initializer_list<std::string_view> keys) {
    for (const auto key : keys) {
        // The first key found decides, even if its text is empty; later keys are not tried.
        if (findMember(json, key)) return readText(json, key);
    }
    return std::nullopt;
}

void writeOptional(Json& json, const char* key, const std::optional<QString>& value) {
    if (value) json[key] = toStdString(*value);
}

const Json& requireObject(const Json& data) {
    if (!data.is_object()) throw MalformedResponse("expected a JSON object");
    return data;
}

}  // namespace nuvra::person
