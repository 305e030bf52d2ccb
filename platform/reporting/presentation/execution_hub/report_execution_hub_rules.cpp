#include "platform/reporting/presentation/execution_hub/report_execution_hub_rules.h"

#include <QStringList>

namespace nuvra::reporting::ReportExecutionHubRules {

QString searchLine(const RunnableReportSummary& report) {
    const QStringList names = report.name.values();
    const QStringList descriptions = report.description.values();
    return (report.code + u' ' + names.join(u' ') + u' ' + descriptions.join(u' ')).toLower();
}

QList<RunnableReportSummary> visibleReports(const QList<RunnableReportSummary>& reports, const QString& search) {
    const QString needle = search.trimmed().toLower();
    if (needle.isEmpty()) return reports;
    QList<RunnableReportSummary> visible;
    for (const RunnableReportSummary& report : reports) {
        if (searchLine(report).contains(needle)) visible.append(report);
    }
    return visible;
}

bool showsTwoPanes(int width, int widest) { return width >= widest; }

qint64 boundQueryCount(const std::optional<qint64>& count) { return count.value_or(1); }

Json periodParameters(const QDateTime& from, const QDateTime& to) {
    Json parameters = Json::object();
    parameters["date_from"] = toStdString(from.toUTC().toString(Qt::ISODateWithMs));
    parameters["date_to"] = toStdString(to.toUTC().toString(Qt::ISODateWithMs));
    return parameters;
}

LabelMap inAllLanguages(const QString& text) {
    LabelMap labels;
    if (text.isEmpty()) return labels;
    for (const char* language : {"ar", "en", "ku", "tr"}) labels.insert(QString::fromLatin1(language), text);
    return labels;
}

}  // namespace nuvra::reporting::ReportExecutionHubRules
