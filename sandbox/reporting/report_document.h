#pragma once

#include "sandbox/reporting/report_chart_data.h"
#include "sandbox/reporting/report_run.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace nuvra::sandbox::reporting {

// One block of a generated report: values (a single field, a card or the
// members of a field group as "label: value" lines), a table or a chart.
struct ReportSection {
    enum class Kind { values, card, table, chart };
    Kind kind = Kind::values;
    QString title;
    QStringList lines;                   // values and card
    QStringList header;                  // table
    QList<QStringList> rows;             // table
    ChartData chart;                     // chart: categories and series, sorted and cut as the options ask
    QString chartType;                   // chart: "BAR", "LINE", "PIE", ... (upper case); bars for any other
    Json chartOptions = Json::object();  // chart: the chart dialog's options (palette, legend, labels, ...)
    QString qrCode;                      // values: a QR code of this text under the lines (PDF only)
};

// What the PDF and the Word file of a generation show, in one language.
struct ReportDocument {
    QString language;  // "ar" or "en"
    bool rightToLeft = false;
    QString title;
    QString periodLine;
    QString emptyText;  // for a table or chart without rows
    QList<ReportSection> sections;
};

// The template's objects with their values, in the template's order; the
// members of a field group form one section under the group's label.
// `names` is the asset's name map; `from` and `to` the period's texts.
ReportDocument reportDocumentOf(const ReportRun& run, const Json& names, const QString& language, const QString& from,
                                const QString& to);

// Each object's own section with its values, by its binding's id: a field
// group's member is its one "label: value" line.
QHash<QString, ReportSection> reportSectionsByBinding(const ReportRun& run, const QString& language);

// What a table or chart without rows shows in `language`.
QString emptyTextIn(const QString& language);

}  // namespace nuvra::sandbox::reporting
