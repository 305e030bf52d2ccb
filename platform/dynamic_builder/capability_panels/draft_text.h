#pragma once

// Reading the texts of the capability editors' draft fields.

#include <QString>

#include <optional>

namespace nuvra::dynamic_builder::draft_text {

// The trimmed text, or nothing when only blanks were entered.
inline std::optional<QString> optionalTextOf(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

}  // namespace nuvra::dynamic_builder::draft_text
