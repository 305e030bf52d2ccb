#pragma once

#include <QString>

#include <optional>

namespace nuvra::dynamic_builder {

enum class ValidationIssueSeverity { error, warning };

// A finding of a definition check. A value; nothing changes it once made.
struct DefinitionValidationIssue {
    QString message;  // translation key or literal text
    ValidationIssueSeverity severity = ValidationIssueSeverity::error;
    std::optional<QString> fieldPath;  // field code or dotted path inside capability data
    std::optional<QString> tab;        // "general", "fields" or a plugin's capabilityKey
    std::optional<QString> code;       // stable machine code

    bool operator==(const DefinitionValidationIssue&) const = default;
};

}  // namespace nuvra::dynamic_builder
