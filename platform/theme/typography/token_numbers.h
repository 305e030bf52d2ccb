#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::theme {

// A token value read as a number: numbers as they are, texts parsed as a
// decimal (blanks around allowed); anything else, or a text that does not
// parse, is absent.
std::optional<double> readTokenNumber(const Json& value);

// The text form of a token value: texts as they are, numbers in their
// shortest form (reals keep ".0"), booleans "true"/"false", null empty,
// containers as compact JSON.
QString tokenText(const Json& value);

// The member of an object, or nullptr when `object` is not an object or the
// member is absent or null.
const Json* tokenMember(const Json& object, const char* key);

}  // namespace nuvra::theme
