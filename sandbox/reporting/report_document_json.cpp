/*
 * Writes a report document as JSON and reads it back. Both directions go through the sections in
 * order and must use the same keys, as a key changed on one side only is lost without an error.
 * Reading is lenient: an unknown kind, an entry that is not text or a value that is not a number
 * becomes a default, and the rest is still read. Charts are read in two forms, the present one
 * with "series" and an earlier one with "points".
 */
#include "sandbox/reporting/report_document_json.h"

namespace nuvra::sandbox::reporting {
namespace {

// In the order of ReportSection::Kind, since writing indexes this list by the enum's value and
// reading turns the position back into the enum: "chart" is 3 both ways.
const char* const kReportSectionKinds[] = {"values", "card", "table", "chart"};

Json reportTextsJson(const QStringList& texts) {
    Json list = Json::array();
    for (const QString& text : texts) list.push_back(toStdString(text));
    return list;
}

// An entry that is not text becomes an empty text instead of being dropped, so that later cells
// stay under their columns. Anything but a list gives no texts.
QStringList reportTextsOf(const Json& list) {
    QStringList texts;
    if (list.is_array())
        for (const Json& text : list) texts << (text.is_string() ? QString::fromStdString(text.get<std::string>()) : QString());
    return texts;
}

// The bound is the number of names in the list, so a new kind has to be added to the enum, the
// list and here. An unknown name reads as values.
ReportSection::Kind reportSectionKindOf(const QString& name) {
    for (int i = 0; i < 4; ++i)
        if (name == QLatin1String(kReportSectionKinds[i])) return ReportSection::Kind(i);
    return ReportSection::Kind::values;
}

// A document kept before charts held every measure has one series, as "points" and "seriesName".
ChartData chartDataOf(const Json& section) {
    ChartData data;
    data.categories = reportTextsOf(readArray(section, "categories"));
    for (const Json& series : readArray(section, "series")) {
        ChartSeries one{readString(series, "name"), {}};
        // A value that is not a number counts as 0, which keeps the following values at their
        // categories.
        for (const Json& value : readArray(series, "values")) one.values << (value.is_number() ? value.get<double>() : 0.0);
        data.series << one;
    }
    // The key's presence decides, not its content: an empty "series" gives a chart without series,
    // and only a section lacking the key is read from its points.
    if (findMember(section, "series") != nullptr) return data;
    ChartSeries one{readString(section, "seriesName"), {}};
    for (const Json& point : readArray(section, "points")) {
        data.categories << readString(point, "category");
        one.values << readDouble(point, "value", 0.0);
    }
    data.series << one;
    return data;
}

}  // namespace

Json reportDocumentJson(const ReportDocument& document) {
    Json sections = Json::array();
    for (const ReportSection& section : document.sections) {
        Json rows = Json::array();
        for (const QStringList& row : section.rows) rows.push_back(reportTextsJson(row));
        Json series = Json::array();
        for (const ChartSeries& one : section.chart.series)
            series.push_back(
                {{"name", toStdString(one.name)}, {"values", Json(std::vector<double>(one.values.begin(), one.values.end()))}});
        // Every key is written whatever the section's kind. Even an empty "series" is there, which
        // keeps chartDataOf from taking the section for one of the earlier form.
        sections.push_back({{"kind", kReportSectionKinds[int(section.kind)]},
                            {"title", toStdString(section.title)},
                            {"lines", reportTextsJson(section.lines)},
                            {"header", reportTextsJson(section.header)},
                            {"rows", std::move(rows)},
                            {"categories", reportTextsJson(section.chart.categories)},
                            {"series", std::move(series)},
                            {"chartType", toStdString(section.chartType)},
                            {"chartOptions", section.chartOptions},
                            {"qrCode", toStdString(section.qrCode)}});
    }
    return Json{{"language", toStdString(document.language)},   {"rightToLeft", document.rightToLeft},
                {"title", toStdString(document.title)},         {"periodLine", toStdString(document.periodLine)},
                {"emptyText", toStdString(document.emptyText)}, {"sections", std::move(sections)}};
}

ReportDocument reportDocumentFromJson(const Json& json) {
    ReportDocument document;
    document.language = readString(json, "language");
    document.rightToLeft = readBool(json, "rightToLeft", false);
    document.title = readString(json, "title");
    document.periodLine = readString(json, "periodLine");
    document.emptyText = readString(json, "emptyText");
    for (const Json& item : readArray(json, "sections")) {
        ReportSection section;
        section.kind = reportSectionKindOf(readString(item, "kind"));
        section.title = readString(item, "title");
        section.lines = reportTextsOf(readArray(item, "lines"));
        section.header = reportTextsOf(readArray(item, "header"));
        // A row that is not a list stays as an empty row, so the number of rows is kept.
        for (const Json& row : readArray(item, "rows")) section.rows << reportTextsOf(row);
        section.chart = chartDataOf(item);
        section.chartType = readString(item, "chartType");
        section.chartOptions = readObject(item, "chartOptions");
        section.qrCode = readString(item, "qrCode");
        document.sections << section;
    }
    return document;
}

}  // namespace nuvra::sandbox::reporting
