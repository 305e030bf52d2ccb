#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::reporting {

// What a report object command from the canvas does.
enum class DocumentStudioObjectCommand { edit, rename, remove, moveUp, moveDown };

// The command of a wire name ("edit", "rename", "remove", "moveUp",
// "moveDown", matched exactly); none for any other name.
std::optional<DocumentStudioObjectCommand> documentStudioObjectCommand(const QString& name);

// The label a rename starts from: displayConfig's "label", else
// bindingSpec's, else empty; a value that is not text in its text form.
QString documentStudioCurrentLabel(const documents::DocumentStudioReportBinding& binding);

// What a rename writes.
struct DocumentStudioRenamePlan {
    Json bindingSpec;
    Json displayConfig;
};

// None when nothing should change: an empty name or the current label.
// The spec's "label" is set only where it already has one; a chart title
// that is not empty follows the name.
std::optional<DocumentStudioRenamePlan> documentStudioRenamePlan(const documents::DocumentStudioReportBinding& binding,
                                                                 const QString& newName);

}  // namespace nuvra::reporting
