/*
 * Turns diagnostics into JSON, picks out the errors and joins results, with validity worked out
 * from the list at each call and not stored.
 */
#include "platform/theme/validation/validation_result.h"

#include <algorithm>

namespace nuvra::theme {

Json ValidationDiagnostic::toJson() const {
    return Json{{"severity", severity == ValidationSeverity::error ? "error" : "warning"},
                {"code", code.toStdString()},
                {"message", message.toStdString()},
                {"path", path.toStdString()}};
}

// True for an empty list and for a list of warnings only.
bool ValidationResult::isValid() const {
    return std::none_of(diagnostics.begin(), diagnostics.end(),
                        [](const auto& d) { return d.severity == ValidationSeverity::error; });
}

// Returns copies in their original order; changing them leaves the result as it was.
std::vector<ValidationDiagnostic> ValidationResult::errors() const {
    std::vector<ValidationDiagnostic> out;
    std::copy_if(diagnostics.begin(), diagnostics.end(), std::back_inserter(out),
                 [](const auto& d) { return d.severity == ValidationSeverity::error; });
    return out;
}

Json ValidationResult::toJson() const {
    Json list = Json::array();
    for (const auto& d : diagnostics) list.push_back(d.toJson());
    return Json{{"isValid", isValid()}, {"diagnostics", std::move(list)}};
}

// Adds at the end, so the order of the append calls is the order reported.
void ValidationResult::append(const ValidationResult& other) {
    diagnostics.insert(diagnostics.end(), other.diagnostics.begin(), other.diagnostics.end());
}

}  // namespace nuvra::theme
