/*
 * Builds the Word file's body piece by piece: title, period line, then each section's heading and
 * content in the document's order. Charts are drawn to images that travel beside the body in a
 * list, and the body refers to them by number, so both are handed over together at the end.
 */
#include "sandbox/reporting/report_docx.h"

#include "sandbox/reporting/report_pdf.h"
#include "sandbox/word/word_writer.h"

#include <QBuffer>

namespace nuvra::sandbox::reporting {

QByteArray reportDocx(const ReportDocument& document) {
    const bool rtl = document.rightToLeft;
    const auto paragraph = [rtl](const QString& text, bool bold = false) { return word::paragraphXml(text, bold, rtl); };
    QByteArray body = paragraph(document.title, true) + paragraph(document.periodLine);
    QList<QByteArray> pictures;
    for (const ReportSection& section : document.sections) {
        body += paragraph(section.title, true);
        switch (section.kind) {
        case ReportSection::Kind::values:
        case ReportSection::Kind::card:
            for (const QString& line : section.lines) body += paragraph(line);
            break;
        case ReportSection::Kind::table:
            // A table without rows shows the empty text in place of its header too.
            body += section.rows.isEmpty() ? paragraph(document.emptyText) : word::tableXml(section.header, section.rows, rtl);
            break;
        case ReportSection::Kind::chart: {
            if (section.chart.isEmpty()) {
                body += paragraph(document.emptyText);
                break;
            }
            // The chart as the PDF draws it, as a picture.
            const QImage picture = chartPicture(section, rtl);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
            // Added before the body refers to it, because the list's new size is the picture's
            // number: the first chart is 1, the second 2.
            pictures << png;
            body += word::pictureXml(int(pictures.size()), picture.width(), picture.height());
            break;
        }
        }
    }
    return word::docxWithBody(body, {}, pictures);
}

}  // namespace nuvra::sandbox::reporting
