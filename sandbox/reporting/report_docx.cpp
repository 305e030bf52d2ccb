#include "sandbox/reporting/report_docx.h"

#include "sandbox/word/word_writer.h"

namespace nuvra::sandbox::reporting {

QByteArray reportDocx(const ReportDocument& document) {
    QByteArray body = word::paragraphXml(document.title, true) + word::paragraphXml(document.periodLine);
    for (const ReportSection& section : document.sections) {
        body += word::paragraphXml(section.title, true);
        switch (section.kind) {
        case ReportSection::Kind::values:
        case ReportSection::Kind::card:
            for (const QString& line : section.lines) body += word::paragraphXml(line);
            break;
        case ReportSection::Kind::table:
            body +=
                section.rows.isEmpty() ? word::paragraphXml(document.emptyText) : word::tableXml(section.header, section.rows);
            break;
        case ReportSection::Kind::chart: {
            QList<QStringList> rows;
            for (const auto& [category, value] : section.points) rows << QStringList{category, QString::number(value)};
            body += rows.isEmpty() ? word::paragraphXml(document.emptyText) : word::tableXml({}, rows);
            break;
        }
        }
    }
    return word::docxWithBody(body);
}

}  // namespace nuvra::sandbox::reporting
