/*
 * Checks the shape of JSON values before copying them out, throwing at the first mismatch, with
 * the keyed reader finding its member and leaving the array and element checks to the plain list
 * reader.
 */
#include "modules/education/attendance/infrastructure/education_readers.h"

namespace nuvra::attendance {

Json readEducationMap(const Json& value) {
    if (!value.is_object()) throw EducationFormatError("Expected a JSON object");
    return value;
}

QList<Json> readEducationList(const Json& value) {
    if (!value.is_array()) throw EducationFormatError("Expected a JSON list");
    QList<Json> items;
    items.reserve(qsizetype(value.size()));
    for (const Json& element : value) {
        if (!element.is_object()) throw EducationFormatError("Expected a list of JSON objects");
        items.append(element);
    }
    return items;
}

QList<Json> readEducationListUnder(const Json& object, const char* key) {
    // On a value that is not an object find also yields end, so that is reported as a missing
    // list.
    const auto it = object.find(key);
    if (it == object.end()) throw EducationFormatError(std::string("Missing list \"") + key + "\"");
    return readEducationList(*it);
}

}  // namespace nuvra::attendance
