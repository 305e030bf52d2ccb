#pragma once

#include "platform/common/json.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

class QWidget;

namespace nuvra::reporting {

// One line of the import report: a kind of content the canvas dropped.
struct ImportReportEntry {
    QString key;
    qint64 count = 0;

    bool operator==(const ImportReportEntry&) const = default;
};

// The canvas's "dropped" map as report lines: positive numbers only, names
// without a text of their own counted as "otherElement", largest first
// (equal counts keep their first appearance's order).
QList<ImportReportEntry> importReportEntries(const Json& dropped, const PlatformDocumentStudioLocalizations& texts);

// "• <text of the kind> (<count>)".
QString importReportLine(const ImportReportEntry& entry, const PlatformDocumentStudioLocalizations& texts);

// The modal report ("import_report_dialog"); completes when it is closed.
QCoro::Task<> showImportReportDialog(QWidget* context, QList<ImportReportEntry> entries);

}  // namespace nuvra::reporting
