#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace nuvra {

// A structure record member of the wrong JSON kind; the client turns it
// into a failed call.
class StructureFieldError : public std::runtime_error {
public:
    StructureFieldError(std::string_view key, const char* wanted);
};

// Tolerant: any present, non-null value in its text form (objects and
// arrays as compact JSON); none when missing or null.
std::optional<QString> textForm(const Json& json, std::string_view key);

// Strict: a JSON string, or none when missing or null; any other kind throws.
std::optional<QString> strictText(const Json& json, std::string_view key);
// The first key that holds a string; throws on a present value of another kind.
std::optional<QString> strictTextOf(const Json& json, std::string_view first, std::string_view second);

}  // namespace nuvra
