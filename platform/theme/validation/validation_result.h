#pragma once

#include "platform/common/json.h"

#include <QString>

#include <vector>

namespace nuvra::theme {

enum class ValidationSeverity { error, warning };

struct ValidationDiagnostic {
    ValidationSeverity severity = ValidationSeverity::error;
    QString code;
    QString message;
    // Dotted path of the offending value inside the theme metadata JSON.
    QString path;

    Json toJson() const;
    bool operator==(const ValidationDiagnostic&) const = default;
};

// The findings in the order they were produced.
struct ValidationResult {
    std::vector<ValidationDiagnostic> diagnostics;

    // No finding is an error (warnings do not count).
    bool isValid() const;
    std::vector<ValidationDiagnostic> errors() const;
    Json toJson() const;

    void append(const ValidationResult& other);
};

}  // namespace nuvra::theme
