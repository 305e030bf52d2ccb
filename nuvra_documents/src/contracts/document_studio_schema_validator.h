#pragma once

#include "nuvra_documents/src/contracts/compiled_output_schema.h"
#include "nuvra_documents/src/contracts/document_studio_canonical_document.h"

#include <QHash>

#include <optional>

namespace nuvra::documents {

// Output schemas by saved-query reference (a binding's savedQueryRef).
using QuerySchemaCatalogue = QHash<QString, CompiledOutputSchema>;

// The only reader of the canonical document format.
struct DocumentStudioSchemaValidator {
    // Throws DocumentStudioValidationException at the first rule broken;
    // the binding constructor's refusals pass through as they are.
    static DocumentStudioCanonicalDocument validateJson(
        const Json& document, const std::optional<QuerySchemaCatalogue>& querySchemasByQueryRef = std::nullopt,
        bool requireQueryCatalogueIfBindingsPresent = false);

    static constexpr qsizetype kMaxDocumentBytes = 5 * 1024 * 1024;
    static constexpr qsizetype kMaxBindings = 200;
};

}  // namespace nuvra::documents
