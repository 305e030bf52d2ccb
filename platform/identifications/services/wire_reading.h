#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace nuvra::identifications {

// A wire record whose keys hold values of the wrong kind.
class UnreadableRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The member's text form; null or absent gives none.
std::optional<QString> optionalText(const Json& json, std::string_view key);
// A number as an integer; absent or null gives none; another kind throws UnreadableRecord.
std::optional<qint64> strictInteger(const Json& json, std::string_view key);
// A number as a real; absent or null gives none; another kind throws UnreadableRecord.
std::optional<double> strictReal(const Json& json, std::string_view key);

}  // namespace nuvra::identifications
