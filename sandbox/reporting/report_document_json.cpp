#include "sandbox/reporting/report_document_json.h"

namespace nuvra::sandbox::reporting {
namespace {

const char* const kReportSectionKinds[] = {"values", "card", "table", "chart"};

Json reportTextsJson(const QStringList& texts) {
    Json list = Json::array();
    for (const QString& text : texts) list.push_back(toStdString(text));
    return list;
}

QStringList reportTextsOf(const Json& list) {
    QStringList texts;
    if (list.is_array())
        for (const Json& text : list) texts << (text.is_string() ? QString::fromStdString(text.get<std::string>()) : QString());
    return texts;
}

ReportSection::Kind reportSectionKindOf(const QString& name) {
    for (int i = 0; i < 4; ++i)
        if (name == QLatin1String(kReportSectionKinds[i])) return ReportSection::Kind(i);
    return ReportSection::Kind::values;
}

}  // namespace

Json reportDocumentJson(const ReportDocument& document) {
    Json sections = Json::array();
    for (const ReportSection& section : document.sections) {
        Json rows = Json::array();
        for (const QStringList& row : section.rows) rows.push_back(reportTextsJson(row));
        Json points = Json::array();
        for (const auto& [category, value] : section.points)
            points.push_back({{"category", toStdString(category)}, {"value", value}});
        sections.push_back({{"kind", kReportSectionKinds[int(section.kind)]},
                            {"title", toStdString(section.title)},
                            {"lines", reportTextsJson(section.lines)},
                            {"header", reportTextsJson(section.header)},
                            {"rows", std::move(rows)},
                            {"points", std::move(points)},
                            {"chartType", toStdString(section.chartType)},
                            {"chartOptions", section.chartOptions},
                            {"seriesName", toStdString(section.seriesName)},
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
        for (const Json& row : readArray(item, "rows")) section.rows << reportTextsOf(row);
        for (const Json& point : readArray(item, "points"))
            section.points.append({readString(point, "category"), readDouble(point, "value", 0.0)});
        section.chartType = readString(item, "chartType");
        section.chartOptions = readObject(item, "chartOptions");
        section.seriesName = readString(item, "seriesName");
        section.qrCode = readString(item, "qrCode");
        document.sections << section;
    }
    return document;
}

}  // namespace nuvra::sandbox::reporting
