/*
 * Pure functions that hold the page's decisions: which reports match a search, which days a picker
 * allows, and how periods, languages and values are written. They keep no state and take the
 * current time as an argument, so the same input gives the same result within one time zone.
 */
#include "platform/reporting/presentation/execution_hub/report_execution_hub_rules.h"

#include <QStringList>

namespace nuvra::reporting::ReportExecutionHubRules {

QString searchLine(const RunnableReportSummary& report) {
    const QStringList names = report.name.values();
    const QStringList descriptions = report.description.values();
    return (report.code + u' ' + names.join(u' ') + u' ' + descriptions.join(u' ')).toLower();
}

QList<RunnableReportSummary> visibleReports(const QList<RunnableReportSummary>& reports, const QString& search) {
    // Text of spaces only counts as no search and returns the full list in its order.
    const QString needle = search.trimmed().toLower();
    if (needle.isEmpty()) return reports;
    QList<RunnableReportSummary> visible;
    for (const RunnableReportSummary& report : reports) {
        if (searchLine(report).contains(needle)) visible.append(report);
    }
    return visible;
}

bool showsTwoPanes(int width, int widest) { return width >= widest; }

// An unknown count is treated as one query, so only an explicit 0 marks a report as having none.
qint64 boundQueryCount(const std::optional<qint64>& count) { return count.value_or(1); }

Json periodParameters(const QDateTime& from, const QDateTime& to) {
    Json parameters = Json::object();
    parameters["date_from"] = toStdString(from.toUTC().toString(Qt::ISODateWithMs));
    parameters["date_to"] = toStdString(to.toUTC().toString(Qt::ISODateWithMs));
    return parameters;
}

LabelMap inAllLanguages(const QString& text) {
    LabelMap labels;
    // Empty text gives an empty map, not four empty names.
    if (text.isEmpty()) return labels;
    for (const char* language : {"ar", "en", "ku", "tr"}) labels.insert(QString::fromLatin1(language), text);
    return labels;
}

PickerDays startPickerDays(const QDateTime& from, const QDateTime& to) {
    return {QDate(2000, 1, 1), from.toLocalTime().date(), to.toLocalTime().date()};
}

PickerDays endPickerDays(const QDateTime& from, const QDateTime& to, const QDateTime& now) {
    // Adding 86400 seconds makes tomorrow the last day: 31 March allows 1 April.
    return {from.toLocalTime().date(), to.toLocalTime().date(), now.addSecs(86400).toLocalTime().date()};
}

QDateTime startOfLocalDay(const QDate& day) { return QDateTime(day, QTime(0, 0, 0), Qt::LocalTime); }

// Together with the start this covers the day up to its last full second.
QDateTime endOfLocalDay(const QDate& day) { return QDateTime(day, QTime(23, 59, 59), Qt::LocalTime); }

QString localDateText(const QDateTime& moment) {
    const QDate day = moment.toLocalTime().date();
    // Padded with zeros whatever the locale: 2 March 2025 gives 2025-03-02.
    return QStringLiteral("%1-%2-%3")
        .arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

QStringList languageChoices(const QStringList& supported, const QString& current) {
    if (supported.contains(current)) return supported;
    // For "tr" with "ar" and "en" supported this gives tr, ar, en.
    return QStringList{current} + supported;
}

QString generatedSubtitle(qint64 boundQueries, qint64 rowCount, qint64 durationMs, const QString& rowsWord) {
    const QString duration = QString::number(durationMs) + QStringLiteral(" ms");
    // Without queries a row count would mean nothing, so only the duration remains.
    if (boundQueries <= 0) return duration;
    return QString::number(rowCount) + u' ' + rowsWord + QStringLiteral(" \u00b7 ") + duration;
}

QString projectionValueText(const std::optional<Json>& value) {
    if (!value || value->is_null()) return QStringLiteral("-");
    // Taken directly because dump() would put quotes around a string; the number 42 still becomes
    // "42" below.
    if (value->is_string()) return QString::fromStdString(value->get<std::string>());
    return QString::fromStdString(value->dump());
}

}  // namespace nuvra::reporting::ReportExecutionHubRules
