#pragma once

// Optional texts as the security requests carry them: an empty text is none.

#include <QString>

#include <optional>

namespace nuvra::security_text {

inline std::optional<QString> noneWhenEmpty(std::optional<QString> value) {
    if (value && value->isEmpty()) return std::nullopt;
    return value;
}

inline std::optional<QString> noneWhenEmpty(const QString& value) {
    return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}

}  // namespace nuvra::security_text
