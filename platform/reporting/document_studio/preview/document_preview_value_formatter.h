#pragma once

#include "nuvra_documents/src/contracts/compiled_output_schema.h"
#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::reporting {

// Preview values as the object shows them in a language: by the author's
// formatter configuration, else by the format and unit of the query's field.
// A value that cannot be formatted comes back as it is or as its plain text.
class DocumentPreviewValueFormatter {
public:
    static Json display(const Json& value, const documents::CompiledOutputField* field, const QString& language);
    static Json displayConfigured(const Json& value, const documents::CompiledOutputField* field,
                                  const std::optional<Json>& configuration, const std::optional<QString>& legacyName,
                                  const QString& language);
    // A format map or a unit.
    static bool hasPresentation(const documents::CompiledOutputField* field);

    // The value's plain text form ("2", "1.5", "true", the text itself).
    static QString plainText(const Json& value);
};

}  // namespace nuvra::reporting
