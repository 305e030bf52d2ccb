#pragma once

#include "platform/reporting/models/document_studio_records.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvra::reporting::ReportLibraryRules {

// "INACTIVE" for an inactive template, else its validation status as stored.
QString status(const DocumentStudioAsset& asset);

// The chips' values, in order.
const QStringList& statusFilters();
// "report_library_all" for "ALL", else "report_asset_" + the value lower-cased.
QString statusLabelKey(const QString& value);

// Templates passing the status filter (case kept) and the search (trimmed,
// lower-cased, over the code, every name and the application's code and name), in order.
QList<DocumentStudioAsset> visibleReports(const QList<DocumentStudioAsset>& reports, const QString& searchQuery,
                                          const QString& statusFilter);

// "TR-01 · Medical Laboratory · r3": the application by its name.
QString narrowSubtitle(const DocumentStudioAsset& asset);

// The name in `languageCode`, else "en", else "".
QString localizedName(const LabelMap& name, const QString& languageCode);

// Width modes: filters in one row and the detail panel from the large
// breakpoint, the table from the medium one (of the list's own width).
bool filtersInOneRow(int width, int large = 1200);
bool showsDetailPanel(int bodyWidth, bool hasSelection, int large = 1200);
bool listIsTable(int listWidth, int medium = 900);
inline constexpr int kDetailPanelWidth = 340;

}  // namespace nuvra::reporting::ReportLibraryRules
