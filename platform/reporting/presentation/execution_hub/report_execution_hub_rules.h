#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/label_map.h"
#include "platform/reporting/models/runnable_report_records.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace nuvra::reporting::ReportExecutionHubRules {

inline constexpr qint64 kInitialPeriodSeconds = 30 * 86400;
inline constexpr int kListPaneWidth = 390;

// Code, names and descriptions, lower-cased and joined by blanks.
QString searchLine(const RunnableReportSummary& report);
// The search is trimmed and lower-cased; blank shows all, in order.
QList<RunnableReportSummary> visibleReports(const QList<RunnableReportSummary>& reports, const QString& search);

// List and detail side by side from the widest breakpoint on.
bool showsTwoPanes(int width, int widest = 1200);

// A missing count is treated as one bound query.
qint64 boundQueryCount(const std::optional<qint64>& count);

// {"date_from", "date_to"} as ISO-8601 UTC texts ending in "Z".
Json periodParameters(const QDateTime& from, const QDateTime& to);

// `text` under every language; an empty text gives an empty map.
LabelMap inAllLanguages(const QString& text);

}  // namespace nuvra::reporting::ReportExecutionHubRules
