#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/reporting/document_studio/binding/authoring/document_studio_authoring_catalogue.h"

#include <QList>
#include <QString>

namespace nuvra::reporting {

// The kind filters of the management dialog, as their wire words.
inline const QStringList kBindingKindFilters{QStringLiteral("ALL"), QStringLiteral("SCALAR"), QStringLiteral("KPI"),
                                             QStringLiteral("TABLE"), QStringLiteral("CHART")};

// A single value shown as a card.
bool isKpiCardBinding(const documents::DocumentStudioReportBinding& binding);
// The text key and icon of the object's kind.
QString bindingKindKey(const documents::DocumentStudioReportBinding& binding);
QString bindingKindIcon(const documents::DocumentStudioReportBinding& binding);
// The spec's label, else the display label, else empty.
QString bindingLabel(const documents::DocumentStudioReportBinding& binding);
// The label, else the first mapped field, else "-".
QString bindingDisplayName(const documents::DocumentStudioReportBinding& binding);
// The source's code, else the reference's first 8 characters.
QString bindingQueryText(const documents::DocumentStudioReportBinding& binding,
                         const DocumentStudioAuthoringCatalogue& catalogue);
// The query is known with its schema, its output shape suits the object's
// kind, and every mapped field is in it.
bool isBindingValid(const documents::DocumentStudioReportBinding& binding, const DocumentStudioAuthoringCatalogue& catalogue);
// The kind filter, then the search (trimmed, lower-cased) over label and id.
QList<documents::DocumentStudioReportBinding> filterBindings(const QList<documents::DocumentStudioReportBinding>& bindings,
                                                             const QString& kindFilter, const QString& searchQuery);

}  // namespace nuvra::reporting
