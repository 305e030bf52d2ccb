#pragma once

#include "nuvra_documents/src/contracts/compiled_output_schema.h"
#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/common/json.h"
#include "platform/reporting/models/preview_results.h"

#include <QList>
#include <QString>

#include <exception>
#include <optional>

namespace nuvra::reporting {

// What one report object shows in a preview; never part of a document.
struct DocumentObjectPreviewProjection {
    documents::ReportObjectKind kind = documents::ReportObjectKind::scalar;
    bool succeeded = false;
    Json value;  // SCALAR only; null for none
    QList<Json> rows;
    QList<Json> series;
    std::optional<QString> code;
    std::optional<QString> localizationKey;

    // Always throws std::logic_error: previews must not reach saved documents.
    [[noreturn]] Json toJson() const;
};

// The code the canvas understands and the key of its message.
struct DocumentPreviewError {
    QString code;
    QString localizationKey;
    bool operator==(const DocumentPreviewError&) const = default;
};

class DocumentPreviewProjectionService {
public:
    static DocumentObjectPreviewProjection projectSuccess(const documents::DocumentStudioReportBinding& binding,
                                                          const QString& language, const documents::CompiledOutputSchema* schema,
                                                          const SavedQueryPreviewResult& result);
    static DocumentObjectPreviewProjection projectFailure(const documents::DocumentStudioReportBinding& binding,
                                                          const QString& code, const QString& localizationKey);

    // Back-end failures by code, then by status (403, 504); validation
    // failures by code; anything else is "DOCUMENT_PREVIEW_FAILED".
    static DocumentPreviewError mapError(const std::exception_ptr& error);
    static DocumentPreviewError mapError(const QString& text);
};

}  // namespace nuvra::reporting
