/*
 * Turns one binding or saved query source into what a pane row needs: a kind key, an icon name, a
 * display name and a text to search in. The functions keep no state, and the search texts use the
 * same label and name lookups as the display names.
 */
#include "platform/reporting/document_studio/binding/side_pane/side_pane_rows.h"

#include "platform/reporting/document_studio/binding/management/binding_management_rows.h"
#include "platform/reporting/document_studio/binding/models/scalar_binding_form.h"

namespace nuvra::reporting {

using documents::DocumentStudioReportBinding;
using documents::ReportObjectKind;

QString sidePaneKindKey(const DocumentStudioReportBinding& binding) {
    // The KPI test comes first, so a binding that passes it is not named by its kind.
    if (isKpiCardBinding(binding)) return QStringLiteral("object_kpi");
    if (binding.kind() == ReportObjectKind::chart) return QStringLiteral("object_chart");
    // Asked before the scalar kind, so a scalar that belongs to a field group is named as a group
    // member.
    if (isFieldGroupMember(binding)) return QStringLiteral("object_field_group");
    if (binding.kind() == ReportObjectKind::scalar) return QStringLiteral("object_scalar");
    return QStringLiteral("object_table");
}

QString sidePaneKindIcon(const DocumentStudioReportBinding& binding) {
    if (isKpiCardBinding(binding)) return QStringLiteral("credit_card");
    if (binding.kind() == ReportObjectKind::chart) return QStringLiteral("bar_chart");
    if (binding.kind() == ReportObjectKind::scalar || isFieldGroupMember(binding)) return QStringLiteral("text_fields");
    return QStringLiteral("table_chart");
}

QString sidePaneLabel(const DocumentStudioReportBinding& binding, const QString& fallback) {
    const QString label = bindingLabel(binding);
    if (!label.isEmpty()) return label;
    if (!binding.fieldMappings().isEmpty()) return binding.fieldMappings().front().sourceField;
    return fallback;
}

QString sidePaneBindingSearchText(const DocumentStudioReportBinding& binding) {
    // The line break stops a match from running across two parts: label "Net" followed by id "x1"
    // does not match the search "tx".
    return QStringList{bindingLabel(binding), binding.id(), binding.savedQueryRef()}.join(u'\n').toLower();
}

QString sidePaneSourceName(const StatisticalSavedQuerySource& source, const QString& fallback) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        const QString name = source.name.value(language);
        if (!name.isEmpty()) return name;
    }
    return fallback;
}

QString sidePaneSourceSearchText(const StatisticalSavedQuerySource& source) {
    // The empty fallback leaves a blank first line for a nameless source, so no placeholder text
    // becomes searchable.
    return QStringList{sidePaneSourceName(source, QString()), source.code}.join(u'\n').toLower();
}

}  // namespace nuvra::reporting
