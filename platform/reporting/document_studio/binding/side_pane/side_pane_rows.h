#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/reporting/models/saved_query_records.h"

#include <QString>

namespace nuvra::reporting {

// The data pane's reading of one binding: its kind text key (with a count
// for tables) and icon, and its label with the pane's fallbacks.
QString sidePaneKindKey(const documents::DocumentStudioReportBinding& binding);
QString sidePaneKindIcon(const documents::DocumentStudioReportBinding& binding);
// The spec's label, else the display label, else the first mapped field,
// else `fallback`.
QString sidePaneLabel(const documents::DocumentStudioReportBinding& binding, const QString& fallback);
// What the search looks in, lower-cased, one text a line: a binding's label,
// id and query reference; a query's name and code. The search text, trimmed
// and lower-cased (never a line break), passes when a line contains it.
QString sidePaneBindingSearchText(const documents::DocumentStudioReportBinding& binding);
QString sidePaneSourceSearchText(const StatisticalSavedQuerySource& source);
// The Arabic name, else the English one, else `fallback`.
QString sidePaneSourceName(const StatisticalSavedQuerySource& source, const QString& fallback);

}  // namespace nuvra::reporting
