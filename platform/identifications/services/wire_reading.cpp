/*
 * Optional and strict readers for single members of a wire record, with findMember deciding
 * whether there is a value to read.
 */
#include "platform/identifications/services/wire_reading.h"

#include <cmath>

namespace nuvra::identifications {

std::optional<QString> optionalText(const Json& json, std::string_view key) {
    if (findMember(json, key) == nullptr) return std::nullopt;
    return readText(json, key);
}

std::optional<qint64> strictInteger(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return std::nullopt;
    if (member->is_number_integer()) return readInt(json, key);
    // The fraction is cut off toward zero, so 2.9 gives 2 and -2.9 gives -2; infinity and NaN go
    // on to the throw below.
    if (member->is_number_float() && std::isfinite(member->get<double>())) return qint64(member->get<double>());
    throw UnreadableRecord("'" + std::string(key) + "' is not a number");
}

std::optional<double> strictReal(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return std::nullopt;
    if (member->is_number()) return member->get<double>();
    throw UnreadableRecord("'" + std::string(key) + "' is not a number");
}

}  // namespace nuvra::identifications
