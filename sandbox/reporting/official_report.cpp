/*
 * Puts the official number, issue date and verification QR code at the head of a report and writes
 * it as PDF and DOCX. A kept execution with a filled template is laid out again from its stored
 * data and marked as a layout; otherwise the report itself gets a stamp section. Both ways take
 * their wording from the same texts.
 */
#include "sandbox/reporting/official_report.h"

#include "platform/identifications/codecs/code_painters.h"
#include "platform/identifications/codecs/qr_matrix_generator.h"
#include "sandbox/pdf/word_layout_pdf.h"
#include "sandbox/reporting/filled_document.h"
#include "sandbox/reporting/report_docx.h"
#include "sandbox/reporting/report_objects.h"
#include "sandbox/reporting/report_pdf.h"
#include "sandbox/reporting/report_run.h"
#include "sandbox/word/word_layout_docx.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <memory>

namespace nuvra::sandbox::reporting {
namespace {

// Large enough for a phone's camera at arm's length and for a page scan.
constexpr double kQrPoints = 96;

struct MarkTexts {
    QString title;
    QStringList lines;
};

// Only the exact code "ar" gives Arabic; any other language gets the English texts.
MarkTexts markTexts(const OfficialMark& mark, const QString& language) {
    const bool arabic = language == QLatin1String("ar");
    return MarkTexts{arabic ? QStringLiteral("وثيقة رسمية") : QStringLiteral("Official document"),
                     {(arabic ? QStringLiteral("الرقم الرسمي: ") : QStringLiteral("Official number: ")) + mark.number,
                      (arabic ? QStringLiteral("تاريخ الإصدار: ") : QStringLiteral("Date of issue: ")) + mark.issuedOn}};
}

// The QR code of `text` as a PNG four pixels a point; empty when no symbol holds the text.
QByteArray qrPng(const QString& text) {
    std::shared_ptr<const identifications::QrMatrix> matrix;
    // A text that fits no QR symbol must not stop the issue, so the error becomes an empty result
    // that the caller tests for.
    try {
        matrix = std::make_shared<const identifications::QrMatrix>(identifications::generateQrMatrix(text.toUtf8()));
    } catch (const identifications::QrGenerationError&) {
        return {};
    }
    // 96 points at four pixels each make a square of 384 by 384 pixels.
    QImage image(int(kQrPoints * 4), int(kQrPoints * 4), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved, so that nothing is still
        // drawing on it.
        QPainter painter(&image);
        identifications::QrPainter(matrix).paint(painter, QRectF(QPointF(0, 0), image.size()));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

}  // namespace

// The report is taken by value, so the caller's own copy stays unmarked. The section gets the
// address as text, not as a picture.
ReportDocument officialReport(ReportDocument report, const OfficialMark& mark) {
    const MarkTexts texts = markTexts(mark, report.language);
    ReportSection stamp;
    stamp.kind = ReportSection::Kind::values;
    stamp.title = texts.title;
    stamp.lines = texts.lines;
    stamp.qrCode = mark.verificationUrl;
    report.sections.prepend(stamp);
    return report;
}

// Changes the given layout in place, so calling it twice would put two heads on the document.
void markOfficial(word::WordLayout& layout, const OfficialMark& mark, const QString& language) {
    const MarkTexts texts = markTexts(mark, language);
    const bool rightToLeft = language == QLatin1String("ar");
    QList<word::WordBlock> head;
    const auto line = [&](const QString& text, bool bold) {
        word::WordParagraph paragraph;
        paragraph.text = text;
        paragraph.bold = bold;
        paragraph.rightToLeft = rightToLeft;
        paragraph.fontSize = bold ? 12 : 10;
        head << word::WordBlock{.kind = word::WordBlock::Kind::paragraph, .paragraph = paragraph};
    };
    line(texts.title, true);
    for (const QString& text : texts.lines) line(text, false);
    const QByteArray qr = qrPng(mark.verificationUrl);
    // Without a QR picture the head still has its title and two lines.
    if (!qr.isEmpty())
        head << word::WordBlock{
            .kind = word::WordBlock::Kind::picture,
            .picture = word::WordPicture{qr, kQrPoints, kQrPoints, {}, rightToLeft ? QStringLiteral("right") : QString()}};
    // The head is built apart and put in front in one go, which keeps its own order.
    layout.blocks = head + layout.blocks;
}

OfficialFiles officialFiles(const Json& kept, const ReportDocument& report, const OfficialMark& mark) {
    const Json filled = readObject(kept, "filled");
    if (filled.empty()) {
        const ReportDocument marked = officialReport(report, mark);
        return OfficialFiles{reportPdf(marked), reportDocx(marked)};
    }
    const Json definition = readObject(filled, "definition");
    ReportRun run;
    // Objects and projections come from the kept execution, so the document shows the data stored
    // with it.
    run.objects = reportObjectsOf(definition);
    run.projections = filled.value("projections", Json::array());
    word::WordLayout layout = filledDocumentLayout(definition, reportSectionsByBinding(run, report.language), report.language);
    // Marked once, before either file is written, so the PDF and the DOCX carry the same head.
    markOfficial(layout, mark, report.language);
    return OfficialFiles{pdf::wordLayoutPdf(layout), word::wordLayoutDocx(layout)};
}

}  // namespace nuvra::sandbox::reporting
