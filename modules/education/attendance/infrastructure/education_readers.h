#pragma once

#include "platform/common/json.h"

#include <QByteArray>
#include <QList>

#include <stdexcept>

namespace nuvra::attendance {

// Answer data of the education back end that does not have the expected
// shape, found after the call (distinct from NuvraApiException).
class EducationFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A copy of a JSON object; anything else throws EducationFormatError.
Json readEducationMap(const Json& value);
// Copies of the objects of a JSON array; an absent or null value, a
// non-array or an element that is not an object throws EducationFormatError.
// There is no default to an empty list.
QList<Json> readEducationList(const Json& value);
// readEducationList of a member of an object (absent reads as null).
QList<Json> readEducationListUnder(const Json& object, const char* key);

}  // namespace nuvra::attendance
