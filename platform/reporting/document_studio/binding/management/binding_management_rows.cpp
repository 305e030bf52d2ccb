/*
 * Derives what the management list shows for a binding and which bindings pass its filters. The
 * functions keep no state: they read the binding, and where needed the catalogue, on each call.
 * The card test runs before the tests of kind, since a card is stored as a scalar and would
 * otherwise pass for a plain value. The shown name and the search share one label lookup.
 */
#include "platform/reporting/document_studio/binding/management/binding_management_rows.h"

#include "nuvra_documents/src/contracts/document_studio_binding_validator.h"
#include "platform/reporting/document_studio/binding/models/scalar_binding_form.h"

namespace nuvra::reporting {

using documents::DocumentStudioReportBinding;
using documents::ReportObjectKind;

namespace {

// A value that is not a string gives an empty text and so matches no word. Upper-casing lets
// "card" and "CARD" both count.
QString upperTextOf(const Json& map, const char* key) {
    if (!map.is_object() || !map.contains(key) || !map.at(key).is_string()) return {};
    return QString::fromStdString(map.at(key).get<std::string>()).toUpper();
}

// Unlike upperTextOf, this keeps a value that is not a string as its JSON text: a label of 12
// reads "12".
QString textOf(const Json& map, const char* key) {
    if (!map.is_object() || !map.contains(key)) return {};
    const Json& value = map.at(key);
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_null()) return {};
    return QString::fromStdString(value.dump());
}

}  // namespace

bool isKpiCardBinding(const DocumentStudioReportBinding& binding) {
    return binding.kind() == ReportObjectKind::scalar &&
           upperTextOf(binding.displayConfig(), "presentation") == QStringLiteral("CARD");
}

QString bindingKindKey(const DocumentStudioReportBinding& binding) {
    if (isKpiCardBinding(binding)) return QStringLiteral("kind_kpi");
    if (binding.kind() == ReportObjectKind::chart) return QStringLiteral("kind_chart");
    if (binding.kind() == ReportObjectKind::table) return QStringLiteral("kind_table");
    // The same text goes for a field-group member whatever its stored kind.
    return isFieldGroupMember(binding) ? QStringLiteral("kind_field_group") : QStringLiteral("kind_scalar");
}

QString bindingKindIcon(const DocumentStudioReportBinding& binding) {
    if (isKpiCardBinding(binding)) return QStringLiteral("credit_card");
    if (binding.kind() == ReportObjectKind::chart) return QStringLiteral("bar_chart");
    if (binding.kind() == ReportObjectKind::table) return QStringLiteral("table_chart");
    // Field-group members share the scalar icon; only their text key differs.
    return QStringLiteral("text_fields");
}

QString bindingLabel(const DocumentStudioReportBinding& binding) {
    const QString spec = binding.bindingSpec() ? textOf(*binding.bindingSpec(), "label") : QString();
    // An empty label in the spec counts as none, so the display label still gets its turn.
    if (!spec.isEmpty()) return spec;
    return textOf(binding.displayConfig(), "label");
}

QString bindingDisplayName(const DocumentStudioReportBinding& binding) {
    const QString label = bindingLabel(binding);
    if (!label.isEmpty()) return label;
    if (!binding.fieldMappings().isEmpty()) return binding.fieldMappings().front().sourceField;
    return QStringLiteral("-");
}

QString bindingQueryText(const DocumentStudioReportBinding& binding, const DocumentStudioAuthoringCatalogue& catalogue) {
    if (const StatisticalSavedQuerySource* source = catalogue.getSource(binding.savedQueryRef())) return source->code;
    // A shorter reference comes back whole: "short" stays "short", while "retired-query-ref"
    // becomes "retired-".
    return binding.savedQueryRef().left(8);
}

bool isBindingValid(const DocumentStudioReportBinding& binding, const DocumentStudioAuthoringCatalogue& catalogue) {
    if (!catalogue.getSource(binding.savedQueryRef())) return false;
    const documents::CompiledOutputSchema* schema = catalogue.schemaOf(binding.savedQueryRef());
    if (!schema) return false;
    // The preview refuses an object its query's shape cannot fill, whatever its fields.
    if (!documents::DocumentStudioBindingValidator::acceptsOutputShape(binding.kind(), schema->outputShape)) return false;
    // Codes must match exactly, so "Total" does not find "total". A binding without mappings
    // passes the loop and is valid once its shape fits.
    for (const documents::FieldMapping& mapping : binding.fieldMappings()) {
        const bool known =
            std::any_of(schema->fields.begin(), schema->fields.end(),
                        [&](const documents::CompiledOutputField& field) { return field.code == mapping.sourceField; });
        if (!known) return false;
    }
    return true;
}

QList<DocumentStudioReportBinding> filterBindings(const QList<DocumentStudioReportBinding>& bindings, const QString& kindFilter,
                                                  const QString& searchQuery) {
    const QString query = searchQuery.trimmed().toLower();
    QList<DocumentStudioReportBinding> kept;
    for (const DocumentStudioReportBinding& binding : bindings) {
        const bool kpi = isKpiCardBinding(binding);
        // "ALL", or a word that is none of the four below, leaves this true and keeps every kind.
        bool keep = true;
        // Cards are taken out here, so no object appears under both SCALAR and KPI.
        if (kindFilter == QStringLiteral("SCALAR")) keep = binding.kind() == ReportObjectKind::scalar && !kpi;
        if (kindFilter == QStringLiteral("KPI")) keep = kpi;
        if (kindFilter == QStringLiteral("TABLE")) keep = binding.kind() == ReportObjectKind::table;
        if (kindFilter == QStringLiteral("CHART")) keep = binding.kind() == ReportObjectKind::chart;
        if (keep && !query.isEmpty()) {
            // The label is searched, not the display name: an unlabelled object listed by its
            // first field "day" is not found by "day" unless its id contains it.
            keep = bindingLabel(binding).toLower().contains(query) || binding.id().toLower().contains(query);
        }
        if (keep) kept.append(binding);
    }
    return kept;
}

}  // namespace nuvra::reporting
