#pragma once

#include "nuvra_documents/src/contracts/compiled_output_schema.h"
#include "platform/common/json.h"
#include "platform/reporting/document_studio/binding/models/scalar_formatter_config.h"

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

// A field format read once: "kind" (in any case), "decimals", "currency" (upper
// case) and "dateStyle" (lower case, "short" when absent).
struct DocumentPreviewSchemaFormat {
    enum class Kind { other, integer, decimal, percent, currency, date, dateTime, boolean };
    Kind kind = Kind::other;
    std::optional<int> decimals;
    bool decimalsReadable = true;  // false: "decimals" is there but no number
    QString currency;
    QString dateStyle;

    static DocumentPreviewSchemaFormat of(const Json& format);
};

// The formatting of one column resolved once, for the many values of a table.
class DocumentPreviewCellFormatter {
public:
    DocumentPreviewCellFormatter(const documents::CompiledOutputField* field, const std::optional<Json>& configuration,
                                 const std::optional<QString>& legacyName, const QString& language);
    // displayConfigured of the value.
    Json format(const Json& value) const;

private:
    const documents::CompiledOutputField* field_;
    std::optional<ScalarFormatterConfig> config_;
    QString locale_;
    bool presentation_;
    std::optional<DocumentPreviewSchemaFormat> schema_;
};

}  // namespace nuvra::reporting
