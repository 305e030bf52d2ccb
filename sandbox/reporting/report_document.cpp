/*
 * Turns a finished run into what a report shows, in one language. Objects and projections are
 * paired by index, and each pair becomes a section through sectionOf. reportDocumentOf keeps the
 * template's order, gathers neighbouring members of a field group into one section and adds the
 * title, period line and empty text. reportSectionsByBinding files every object's section under
 * its binding's id instead. Chart points pass through chartDataOf, which makes categories and
 * series, and then through arrangedChart with the stored options.
 */
#include "sandbox/reporting/report_document.h"

#include "sandbox/reporting/reporting_semantic_models.h"

#include <QDateTime>

namespace nuvra::sandbox::reporting {

namespace {

bool arabic(const QString& language) { return language == QLatin1String("ar"); }

// The period's day, as the UTC date of its bound.
QString dayOf(const QString& bound) {
    // The date is taken after the change to UTC, so 2026-01-01T00:00:00+03:00 gives 2025-12-31. A
    // text that does not parse is shown as it came, which lets empty bounds through.
    const QDateTime at = QDateTime::fromString(bound, Qt::ISODateWithMs);
    return at.isValid() ? at.toUTC().date().toString(Qt::ISODate) : bound;
}

// The asked language is tried before English. A name of spaces counts as missing, and the result
// is empty when neither language has one.
QString nameIn(const Json& names, const QString& language) {
    for (const QString& key : {language, QStringLiteral("en")}) {
        const QString name = readString(names, toStdString(key)).trimmed();
        if (!name.isEmpty()) return name;
    }
    return {};
}

// The member's label in the report's language (English when it has none there), else its code.
QString memberLabelOf(const QString& code, const QString& language) {
    // The first model with a label for the code wins; a model without a catalog is passed over.
    for (const char* model : {kOperationsModel, kRequestsModel}) {
        const std::optional<Json> catalog = catalogOf(QString::fromLatin1(kApplication), QString::fromLatin1(model));
        if (!catalog) continue;
        const QString label = nameIn(readObject(memberOf(*catalog, code), "labels"), language);
        if (!label.isEmpty()) return label;
    }
    return code;
}

// A series is named by the label the chart stores for it, else by its member's label.
QString seriesNameIn(const ReportObject& object, const QString& field, const QString& language) {
    // A stored name equal to the field itself means that no label was stored. An empty field has
    // no member to look up, so its stored name stands.
    const QString stored = seriesNameOf(object.chartOptions, field);
    return field.isEmpty() || stored != field ? stored : memberLabelOf(field, language);
}

// One series per measure; a point without a measure's field (a run kept
// before points named their measures) gives its first measure its "value".
ChartData chartDataOf(const ReportObject& object, const Json& points, const QString& language) {
    ChartData data;
    // Without measure fields there is still one series, with an empty field, so that the points'
    // "value" has a place to go.
    const QStringList fields = object.measureFields.isEmpty() ? QStringList{QString()} : object.measureFields;
    for (const QString& field : fields) data.series << ChartSeries{seriesNameIn(object, field, language), {}};
    for (const Json& point : points) {
        data.categories << valueText(point.value("category", Json()));
        for (int i = 0; i < fields.size(); ++i) {
            const std::string field = toStdString(fields[i]);
            const bool named = !field.empty() && findMember(point, field) != nullptr;
            // Each series gets one value per point, so values and categories stay in step. With
            // fields a and b, the point {"value":4,"b":2} gives 4 and 2; were b missing too, its
            // series would get 0, since only the first falls back to "value".
            data.series[i].values << (named ? readDouble(point, field, 0.0) : i == 0 ? readDouble(point, "value", 0.0) : 0.0);
        }
    }
    return data;
}

ReportSection sectionOf(const ReportObject& object, const Json& projection, const QString& language) {
    ReportSection section;
    section.title = object.label;
    if (object.kind == QLatin1String("TABLE")) {
        section.kind = ReportSection::Kind::table;
        for (const Json& column : readArray(projection, "columns")) section.header << readString(column, "title");
        for (const Json& row : readArray(projection, "rows")) {
            QStringList cells;
            // Cells are looked up by the columns' codes in the header's order, so every row is as
            // wide as the header even where a row lacks a code.
            for (const Json& column : readArray(projection, "columns"))
                cells << valueText(row.value(readString(column, "code").toStdString(), Json()));
            section.rows << cells;
        }
    } else if (object.kind == QLatin1String("CHART")) {
        section.kind = ReportSection::Kind::chart;
        section.chartType = readString(projection, "chartType", QStringLiteral("BAR")).toUpper();
        section.chartOptions = object.chartOptions;
        section.chart = arrangedChart(chartDataOf(object, readArray(projection, "series"), language), object.chartOptions);
    } else {
        section.kind = object.presentation == QLatin1String("CARD") ? ReportSection::Kind::card : ReportSection::Kind::values;
        section.lines << valueText(projection.value("value", Json()));
    }
    return section;
}

}  // namespace

ReportDocument reportDocumentOf(const ReportRun& run, const Json& names, const QString& language, const QString& from,
                                const QString& to) {
    ReportDocument document;
    document.language = language;
    document.rightToLeft = arabic(language);
    document.title = nameIn(names, language);
    document.periodLine = (arabic(language) ? QStringLiteral("الفترة: ") : QStringLiteral("Period: ")) + dayOf(from) +
                          QStringLiteral(" – ") + dayOf(to);
    document.emptyText = emptyTextIn(language);
    // The group whose section is the last one, or empty. Members g, g, then a chart, then g give
    // three sections: g with two lines, the chart, and g again with one.
    QString openGroup;
    for (int i = 0; i < run.objects.size() && i < int(run.projections.size()); ++i) {
        const ReportObject& object = run.objects[i];
        const Json& projection = run.projections[std::size_t(i)];
        // A group member without a group id is not gathered; it goes to sectionOf like a single
        // field.
        if (object.presentation == QLatin1String("FIELD_GROUP") && !object.groupId.isEmpty()) {
            const QString line = object.label + QStringLiteral(": ") + valueText(projection.value("value", Json()));
            if (openGroup == object.groupId && !document.sections.isEmpty()) {
                document.sections.last().lines << line;
                continue;
            }
            openGroup = object.groupId;
            ReportSection group;
            group.title = object.groupLabel.isEmpty() ? object.label : object.groupLabel;
            group.lines << line;
            document.sections << group;
            continue;
        }
        // Any other object ends the group; without this a later member would add its line to that
        // object's section.
        openGroup.clear();
        document.sections << sectionOf(object, projection, language);
    }
    return document;
}

QHash<QString, ReportSection> reportSectionsByBinding(const ReportRun& run, const QString& language) {
    QHash<QString, ReportSection> sections;
    for (int i = 0; i < run.objects.size() && i < int(run.projections.size()); ++i) {
        const ReportObject& object = run.objects[i];
        const Json& projection = run.projections[std::size_t(i)];
        ReportSection section = sectionOf(object, projection, language);
        // sectionOf gives the bare value, which would lose the member's label here, as no group is
        // built around it.
        if (object.presentation == QLatin1String("FIELD_GROUP"))
            section.lines = QStringList{object.label + QStringLiteral(": ") + valueText(projection.value("value", Json()))};
        // A binding id met twice keeps the later object's section.
        sections.insert(object.bindingId, section);
    }
    return sections;
}

QString emptyTextIn(const QString& language) {
    return arabic(language) ? QStringLiteral("لا توجد بيانات") : QStringLiteral("No data");
}

}  // namespace nuvra::sandbox::reporting
