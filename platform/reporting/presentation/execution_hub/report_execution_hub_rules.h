#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/label_map.h"
#include "platform/reporting/models/runnable_report_records.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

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

// The local days a period picker offers: the first and last selectable and
// the one it opens on.
struct PickerDays {
    QDate first;
    QDate initial;
    QDate last;
    bool operator==(const PickerDays&) const = default;
};
// From 1 January 2000 up to the end's day, opening on the start's day.
PickerDays startPickerDays(const QDateTime& from, const QDateTime& to);
// From the start's day up to a day after `now`, opening on the end's day.
PickerDays endPickerDays(const QDateTime& from, const QDateTime& to, const QDateTime& now);
// 00:00:00 and 23:59:59 of `day` in local time.
QDateTime startOfLocalDay(const QDate& day);
QDateTime endOfLocalDay(const QDate& day);
// The local date as "YYYY-MM-DD".
QString localDateText(const QDateTime& moment);

// The language drop-down's entries: the supported ones, preceded by
// `current` when it is not among them, so the shown value is always listed.
QStringList languageChoices(const QStringList& supported, const QString& current);

// "<rows> <rowsWord> · <ms> ms" with bound queries, else "<ms> ms".
QString generatedSubtitle(qint64 boundQueries, qint64 rowCount, qint64 durationMs, const QString& rowsWord);

// How many table rows a projection card shows.
inline constexpr int kProjectionRowLimit = 20;
// A projection value as text: "-" for none, strings as they are, the rest as JSON.
QString projectionValueText(const std::optional<Json>& value);

}  // namespace nuvra::reporting::ReportExecutionHubRules
