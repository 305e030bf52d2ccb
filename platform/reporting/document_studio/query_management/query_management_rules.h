#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/query_management_records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>

namespace nuvra::reporting::QueryManagementRules {

// The rows passing the application and dataset filters (empty: all) and the
// search, in payload order. The search is trimmed only to test for emptiness;
// otherwise it matches as typed against the Arabic and English names and the code.
QList<QueryManagementRow> filteredQueries(const QList<QueryManagementRow>& rows, const QString& application,
                                          const QString& dataset, const QString& search);

// Distinct non-empty application codes, ascending.
QStringList availableApplications(const QList<QueryManagementRow>& rows);
// Distinct non-empty dataset codes of the rows of `application` (empty: all), ascending.
QStringList availableDatasets(const QList<QueryManagementRow>& rows, const QString& application);

// The safe text key of a failed fetch or change.
QString safeErrorCode(const std::exception_ptr& error);

// The rename body: the row's revision and its names with `languageCode` set to the trimmed name.
Json renameBody(const QueryManagementRow& row, const QString& languageCode, const QString& name);

// Toolbar: one row from 768; the new-query button shows its icon alone below 420.
bool toolbarIsOneRow(int width);
bool newQueryIconOnly(int width);
// Query card: title beside the buttons from 720, above them narrower.
bool cardIsOneRow(int width);

}  // namespace nuvra::reporting::QueryManagementRules
