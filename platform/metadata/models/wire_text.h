#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_builder/models/json_reading.h"

#include <QString>

#include <string_view>

namespace nuvra::metadata {

// A text member: absent or null gives `fallback`, another kind throws.
inline QString wireText(const Json& json, std::string_view key, const QString& fallback = {}) {
    return dynamic_builder::json_read::strictText(json, key).value_or(fallback);
}

}  // namespace nuvra::metadata
