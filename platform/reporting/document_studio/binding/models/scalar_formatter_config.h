#pragma once

#include "platform/common/json.h"
#include "platform/reporting/document_studio/binding/models/scalar_format_kind.h"

#include <cstddef>

namespace nuvra::reporting {

// An author's format of one value: a kind and its options ("currencyCode",
// "decimalPlaces", "pattern" ...). Immutable; the options are its own copy.
class ScalarFormatterConfig {
public:
    explicit ScalarFormatterConfig(ScalarFormatKind kind, Json options = Json::object());

    // A kind text, or a map with an optional text "kind" and optional map
    // "options"; std::invalid_argument for anything else, ReportingTypeError
    // for a "kind" that is no text.
    static ScalarFormatterConfig fromJson(const Json& value);

    ScalarFormatKind kind() const { return kind_; }
    const Json& options() const { return options_; }
    // {"kind"} followed by "options" only when there are any.
    Json toJson() const;

    // Same kind and the same option keys with equal values, in any order.
    bool operator==(const ScalarFormatterConfig& other) const;

private:
    ScalarFormatKind kind_;
    Json options_;
};

// Equal configurations hash alike: the option entries are hashed without order.
std::size_t qHash(const ScalarFormatterConfig& config, std::size_t seed = 0);

}  // namespace nuvra::reporting
