/*
 * Builds Word documents as text: small functions return pieces of body XML, and docxWithBody wraps
 * their concatenation in a document and zips it with its relations and content types. The pieces
 * use the prefixes w, r, wp, a and pic without declaring them, so they are valid only inside the
 * root element that docxWithBody writes. Pictures are tied to their files by number alone, which
 * pictureXml and docxWithBody must spell in the same way.
 */
#include "sandbox/word/word_writer.h"

#include "sandbox/word/ooxml_package.h"

#include <QDateTime>

namespace nuvra::sandbox::word {
namespace {

// The tail of the content types: it follows kContentTypesHead and closes the Types element. The
// png default covers the picture files, whatever their number.
constexpr char kDocumentContentTypes[] =
    R"(<Default Extension="png" ContentType="image/png"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(</Types>)";

}  // namespace

// The properties stand before the content they govern, as the schema asks: pPr first in the
// paragraph, rPr first in the run. Right-to-left text needs both bidi for the paragraph and rtl
// for the run, and bCs because b alone does not embolden complex scripts. Without
// xml:space="preserve", spaces at the ends of the text could be lost.
QByteArray paragraphXml(const QString& text, bool bold, bool rightToLeft) {
    return QByteArray("<w:p>") + (rightToLeft ? "<w:pPr><w:bidi/></w:pPr>" : "") + "<w:r>" +
           (bold ? (rightToLeft ? "<w:rPr><w:b/><w:bCs/><w:rtl/></w:rPr>" : "<w:rPr><w:b/></w:rPr>")
                 : (rightToLeft ? "<w:rPr><w:rtl/></w:rPr>" : "")) +
           "<w:t xml:space=\"preserve\">" + text.toHtmlEscaped().toUtf8() + "</w:t></w:r></w:p>";
}

QByteArray tableXml(const QStringList& header, const QList<QStringList>& rows, bool rightToLeft) {
    const auto row = [rightToLeft](const QStringList& cells, bool bold) {
        QByteArray xml = "<w:tr>";
        // An empty cell still gets its paragraph, since a table cell without one is not valid.
        for (const QString& cell : cells) xml += "<w:tc>" + paragraphXml(cell, bold, rightToLeft) + "</w:tc>";
        return xml + "</w:tr>";
    };
    // bidiVisual must come before tblBorders; the schema fixes the order of the table properties.
    QByteArray xml = QByteArray("<w:tbl><w:tblPr>") + (rightToLeft ? "<w:bidiVisual/>" : "") + "<w:tblBorders>";
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        xml += QByteArray("<w:") + side + " w:val=\"single\" w:sz=\"4\"/>";
    xml += "</w:tblBorders></w:tblPr>";
    if (!header.isEmpty()) xml += row(header, true);
    for (const QStringList& cells : rows) xml += row(cells, false);
    return xml + "</w:tbl>";
}

QByteArray docxWithParagraphs(const QStringList& paragraphs) {
    QByteArray body;
    for (const QString& paragraph : paragraphs) body += paragraphXml(paragraph);
    return docxWithBody(body);
}

QByteArray pictureXml(int number, int width, int height) {
    // English metric units: 9525 a pixel at 96 dots per inch.
    const QByteArray cx = QByteArray::number(qint64(width) * 9525);
    // Widened to 64 bits before multiplying, because an int would overflow above 225457 pixels. A
    // side of 100 pixels gives 952500.
    const QByteArray cy = QByteArray::number(qint64(height) * 9525);
    // One number makes the drawing's id, the names and the relation id: picture 2 refers to
    // rIdPicture2, which docxWithBody defines for the second entry of its list. Showing a number
    // beyond that list would leave a relation without a target.
    const QByteArray id = QByteArray::number(number);
    return "<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"" + cx + "\" cy=\"" + cy + "\"/><wp:docPr id=\"" + id +
           "\" name=\"Picture " + id +
           "\"/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic>"
           "<pic:nvPicPr><pic:cNvPr id=\"" +
           id + "\" name=\"picture" + id + ".png\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"rIdPicture" +
           id + "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" +
           cx + "\" cy=\"" + cy +
           "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
           "</wp:inline></w:drawing></w:r></w:p>";
}

QByteArray docxWithBody(const QByteArray& bodyXml, const QMap<QString, QByteArray>& parts, const QList<QByteArray>& pictures) {
    const QByteArray document = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                                R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
                                R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")"
                                R"( xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing")"
                                R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")"
                                R"( xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><w:body>)" +
                                bodyXml + "</w:body></w:document>";
    // A map keeps the entries sorted by name, so the order in which parts were added does not
    // change the bytes.
    QMap<QString, QByteArray> all = parts;
    if (!pictures.isEmpty()) {
        QByteArray rels = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                          R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            // Counts from 1 to match pictureXml: pictures[0] becomes rIdPicture1 and
            // media/picture1.png.
            const QByteArray n = QByteArray::number(i + 1);
            rels +=
                R"(<Relationship Id="rIdPicture)" + n +
                R"(" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/picture)" +
                n + R"(.png"/>)";
            all.insert(QStringLiteral("word/media/picture%1.png").arg(i + 1), pictures[i]);
        }
        // Replaces a relations entry of the same name in `parts`, but only when there are
        // pictures.
        all.insert(QStringLiteral("word/_rels/document.xml.rels"), rels + "</Relationships>");
    }
    QList<PackagePart> entries{{QStringLiteral("[Content_Types].xml"), QByteArray(kContentTypesHead) + kDocumentContentTypes},
                               {QStringLiteral("_rels/.rels"), packageRelations("word/document.xml")},
                               {QStringLiteral("word/document.xml"), document}};
    for (auto it = all.cbegin(); it != all.cend(); ++it) entries.append({it.key(), it.value()});
    // A fixed time, so one document gives the same bytes at every build.
    return zipPackage(entries, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
}

}  // namespace nuvra::sandbox::word
