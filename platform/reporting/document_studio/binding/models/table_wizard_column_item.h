#pragma once

#include "nuvra_documents/src/contracts/compiled_output_schema.h"
#include "platform/reporting/document_studio/binding/models/repeating_table_column.h"
#include "platform/reporting/document_studio/binding/models/scalar_format_kind.h"

#include <QList>
#include <QString>

namespace nuvra::reporting {

// One column row of the table wizard, as the author shapes it.
struct TableWizardColumnItem {
    QString fieldKey;
    QString dataType = QStringLiteral("string");
    QString label;
    bool selected = true;
    ScalarFormatKind formatKind = ScalarFormatKind::none;
    QString currencyCode = QStringLiteral("IQD");
    int decimalPlaces = 2;
    double width = 120;
    QString alignment = QStringLiteral("left");
    bool wrap = true;

    // A schema field with nothing stored: its code, type and label in the language.
    static TableWizardColumnItem fromField(const documents::CompiledOutputField& field, const QString& languageCode,
                                           bool selected);

    // The table column: the label trimmed (else the key), a format unless
    // none (currency with 0 places for exactly IQD, else 2), the width
    // clamped to 40..1000; ContractValidationException for what the column refuses.
    RepeatingTableColumn toColumn() const;

    // A choice of the column appearance menu: "width:<n>", "align:<a>",
    // "wrap:on" or "wrap:off"; anything else changes nothing.
    void applyAppearance(const QString& menuValue);

    bool operator==(const TableWizardColumnItem&) const = default;
};

// The formats a column of this data type offers, in menu order.
QList<ScalarFormatKind> formatKindsForDataType(const QString& dataType);
// The text key of a format's short label.
QString formatKindShortLabelKey(ScalarFormatKind kind);

}  // namespace nuvra::reporting
