#pragma once

#include "nuvra_documents/src/contracts/compiled_output_schema.h"
#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/common/json.h"
#include "platform/reporting/document_studio/binding/models/binding_dialog_options.h"
#include "platform/reporting/document_studio/binding/models/scalar_cardinality_policy.h"
#include "platform/reporting/document_studio/binding/models/scalar_format_kind.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace nuvra::reporting {

// The single field dialog's rules, apart from its widgets.

// The field's data type lower-cased (not trimmed), "string" without a field.
QString scalarFieldDataType(const documents::CompiledOutputField* field);
bool isScalarDateType(const QString& dataType);
bool isScalarNumericType(const QString& dataType);
bool isScalarBooleanType(const QString& dataType);
bool isScalarIntegerType(const QString& dataType);

// The kinds offered for a data type, in the order shown.
QList<ScalarFormatKind> availableFormatKinds(const QString& dataType);
// "format_none" ... "format_datetime".
QString formatKindLabelKey(ScalarFormatKind kind);

// The formatter map to store; none for the kind none.
std::optional<Json> buildScalarFormatterConfig(ScalarFormatKind kind, const QString& currencyCode, int decimalPlaces);

// The fallback to store, or the text key of the reason it cannot be.
struct TypedFallback {
    std::optional<Json> value;
    std::optional<QString> errorKey;
};
TypedFallback buildTypedFallback(const QString& dataType, std::optional<bool> booleanFallback, const QString& text);

// "2026-09-20T12:00:00+03:00", or "...Z" for a zero offset; no fraction.
QString formatIsoWithExplicitOffset(const QDateTime& local);

// A KPI card: asked for, or an edited binding presented as "CARD".
bool isKpiScalarBinding(DocumentStudioScalarBindingMode mode,
                        const std::optional<documents::DocumentStudioReportBinding>& existing);
// A field group member keeps its format under "formatterConfig".
bool isFieldGroupMember(const documents::DocumentStudioReportBinding& binding);

// What the dialog starts with.
struct ScalarBindingFormSeed {
    std::optional<QString> selectedQueryRef;
    QString sourceAlias = QStringLiteral("primary");
    std::optional<QString> fieldKey;
    QString label;
    ScalarCardinalityPolicy cardinalityPolicy = ScalarCardinalityPolicy::singleExact;
    ScalarFormatKind formatKind = ScalarFormatKind::none;
    QString currencyCode = QStringLiteral("IQD");
    int decimalPlaces = 2;
    std::optional<bool> booleanFallback;
    QString fallbackText;
    // Stored values the readers refused; the dialog logs them and opens with the defaults.
    QStringList refusals;
};
// The stored format is read with the preview's precedence: "formatterConfig",
// "formatter_config", then "formatter" (each a map or a kind text).
ScalarBindingFormSeed seedScalarBindingForm(const std::optional<documents::DocumentStudioReportBinding>& existing);

// The edit's new spec and display map.
struct ScalarBindingEdit {
    QString sourceAlias;
    QString fieldKey;
    QString label;
    ScalarCardinalityPolicy cardinalityPolicy = ScalarCardinalityPolicy::singleExact;
    std::optional<Json> formatter;
    std::optional<Json> fallback;
};
// A copy of the stored spec with the edited keys set in place (new ones
// appended), "metricKey" dropped, and the format written under the key this
// kind of binding reads, the other two format keys removed.
Json editedScalarSpec(const documents::DocumentStudioReportBinding& binding, const ScalarBindingEdit& edit);
Json editedScalarDisplay(const documents::DocumentStudioReportBinding& binding, const QString& label, bool kpi);
Json scalarValueMapping(const QString& fieldKey);

}  // namespace nuvra::reporting
