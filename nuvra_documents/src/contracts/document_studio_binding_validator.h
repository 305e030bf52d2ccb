#pragma once

#include "nuvra_documents/src/contracts/compiled_output_schema.h"
#include "nuvra_documents/src/contracts/document_studio_report_binding.h"

#include <QRegularExpression>

namespace nuvra::documents {

// Checks one binding alone and against its query's output schema; throws
// DocumentStudioValidationException at the first rule broken.
struct DocumentStudioBindingValidator {
    // `allowAllZeroQueryRef` lifts the all-zero query reference refusal (previews).
    static void validateBinding(const DocumentStudioReportBinding& binding, bool allowAllZeroQueryRef,
                                const CompiledOutputSchema* schema);
    static void validateAgainstQuerySchema(const QString& id, const QList<FieldMapping>& fieldMappings, ReportObjectKind kind,
                                           const CompiledOutputSchema& schema);
    // Whether an object of `kind` can show a query of `outputShape` (any case).
    static bool acceptsOutputShape(ReportObjectKind kind, const QString& outputShape);

    // The displayConfig object is level 1; an object or array at level 6 is too deep.
    static bool displayConfigWithinDepth(const Json& displayConfig);
    static bool isQueryUuid(const QString& ref);
    static bool isAllZeroUuid(const QString& ref);

    static constexpr int kMaxFieldMappings = 100;
};

}  // namespace nuvra::documents
