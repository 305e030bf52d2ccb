#pragma once

#include "platform/common/json.h"

#include <string>
#include <utility>

namespace nuvra::reporting {

// A report object as the canvas reports it, with a canonical binding spec
// carrying `extraSpec`'s keys.
inline Json canvasObject(const char* id, const char* kind, const std::string& ref, Json displayConfig,
                         Json fieldMappings = Json::array(), Json extraSpec = Json::object()) {
    Json spec{{"specVersion", "1.0"}, {"objectId", id}};
    for (const auto& [key, value] : extraSpec.items()) spec[key] = value;
    return Json{{"id", id},
                {"canvasControlId", id},
                {"savedQueryRef", ref},
                {"kind", kind},
                {"cardinality", std::string(kind) == "SCALAR" ? "ONE" : "MANY"},
                {"fieldMappings", std::move(fieldMappings)},
                {"displayConfig", std::move(displayConfig)},
                {"bindingSpec", std::move(spec)}};
}

}  // namespace nuvra::reporting
