#include "sandbox/reporting/report_docx.h"

#include "sandbox/word/word_writer.h"

namespace nuvra::sandbox::reporting {

QByteArray reportDocx(const ReportDocument& document) {
    const bool rtl = document.rightToLeft;
    const auto paragraph = [rtl](const QString& text, bool bold = false) { return word::paragraphXml(text, bold, rtl); };
    QByteArray body = paragraph(document.title, true) + paragraph(document.periodLine);
    for (const ReportSection& section : document.sections) {
        body += paragraph(section.title, true);
        switch (section.kind) {
        case ReportSection::Kind::values:
        case ReportSection::Kind::card:
            for (const QString& line : section.lines) body += paragraph(line);
            break;
        case ReportSection::Kind::table:
            body += section.rows.isEmpty() ? paragraph(document.emptyText) : word::tableXml(section.header, section.rows, rtl);
            break;
        case ReportSection::Kind::chart: {
            QList<QStringList> rows;
            for (const auto& [category, value] : section.points) rows << QStringList{category, QString::number(value)};
            body += rows.isEmpty() ? paragraph(document.emptyText) : word::tableXml({}, rows, rtl);
            break;
        }
        }
    }
    return word::docxWithBody(body);
}

}  // namespace nuvra::sandbox::reporting
