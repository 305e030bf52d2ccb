/*
 * Turns a WordLayout into the bytes of a .docx package by building its XML as text. The body is
 * written first, since writing it collects the picture bytes that later become media parts and
 * relationships. Header and footer go through the same block writer with pictures left out, and
 * the watermark is drawn from the header. Relationships, content types and part names are then
 * made to agree with the ids placed in the XML, and everything is zipped under a fixed time.
 * Lengths come in as points and leave in the unit each element wants: twentieths, halves or
 * eighths of a point, or English metric units.
 */
#include "sandbox/word/word_layout_docx.h"

#include "sandbox/word/ooxml_package.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace nuvra::sandbox::word {
namespace {

// Starts with a space because it is appended straight after an element's name, as in "<w:document"
// or "<w:hdr".
constexpr char kNamespaces[] = R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
                               R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")"
                               R"( xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing")"
                               R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")"
                               R"( xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture")"
                               R"( xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office")";
constexpr char kXmlHead[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
// Completed by the last word of the type, such as "image" or "header", when a relationship is
// written.
constexpr char kRelationship[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Twentieths of a point, rounded to whole numbers: 72 points give 1440, and the default page width
// of 595.3 gives 11906.
QByteArray twips(double points) { return QByteArray::number(qint64(std::lround(points * 20))); }
// Escapes <, >, & and the double quote, so the result fits both element text and an attribute.
// Single quotes stay as they are, so attributes built with it must be written in double quotes.
QByteArray escaped(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

// The picture's file type by its first bytes; PNG unless it is another that Word shows.
const char* pictureExtension(const QByteArray& bytes) {
    // Each extension returned here needs its Default entry in the content types that
    // wordLayoutDocx writes; a new type has to be added in both places.
    if (bytes.startsWith("\xFF\xD8")) return "jpeg";
    if (bytes.startsWith("GIF8")) return "gif";
    if (bytes.startsWith("BM")) return "bmp";
    return "png";
}

// Writes blocks as WordprocessingML. The only state is the list of pictures, so paragraphs,
// borders and tables are static, while a picture needs the instance to get its number.
class DocumentXml {
public:
    // The pictures the body shows, in their order.
    QList<QByteArray> pictures;

    // Pass `withPictures` only for the body. The rIdPicture ids are declared in the relationships
    // of document.xml, and a header or footer part can't resolve ids through those.
    QByteArray blocks(const QList<WordBlock>& blocks, bool withPictures) {
        QByteArray xml;
        for (const WordBlock& block : blocks) {
            switch (block.kind) {
            case WordBlock::Kind::paragraph: xml += paragraph(block.paragraph); break;
            case WordBlock::Kind::picture:
                if (withPictures) xml += picture(block.picture);
                break;
            case WordBlock::Kind::table: xml += table(block.table); break;
            case WordBlock::Kind::pageBreak: xml += R"(<w:p><w:r><w:br w:type="page"/></w:r></w:p>)"; break;
            }
        }
        return xml;
    }

    static QByteArray paragraph(const WordParagraph& paragraph) {
        QByteArray paragraphLook;
        // The id must match a style from stylesXml, so level 2 becomes "Heading2". The size is
        // still written on every run below, and that direct size takes precedence over the
        // style's.
        if (paragraph.heading > 0)
            paragraphLook += R"(<w:pStyle w:val="Heading)" + QByteArray::number(paragraph.heading) + R"("/>)";
        // The schema fixes the order of a paragraph's properties: style, keepNext, bidi, ind, jc.
        // A new property has to go in at its own place.
        if (paragraph.keepWithNext) paragraphLook += "<w:keepNext/>";
        if (paragraph.rightToLeft) paragraphLook += "<w:bidi/>";
        if (paragraph.indent > 0) paragraphLook += R"(<w:ind w:start=")" + twips(paragraph.indent) + R"("/>)";
        if (!paragraph.alignment.isEmpty()) paragraphLook += R"(<w:jc w:val=")" + escaped(paragraph.alignment) + R"("/>)";
        // Word counts font sizes in half points: 11 becomes 22, and 10.5 becomes 21.
        const QByteArray size = QByteArray::number(qint64(std::lround(paragraph.fontSize * 2)));
        // One run for each stretch of one look, the plain ones between the spans included.
        QList<int> cuts{0, int(paragraph.text.size())};
        // Every start and end of a span is a place where the look may change. With six characters
        // and one span from 2 of length 3, the cuts are 0, 2, 5 and 6, which gives the runs 0-2,
        // 2-5 and 5-6.
        for (const WordSpan& span : paragraph.spans) cuts << span.from << span.from + span.length;
        std::sort(cuts.begin(), cuts.end());
        // Spans that touch, or that begin or end with the text, give the same cut twice; dropping
        // the duplicates avoids empty runs between them.
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        QByteArray runs;
        // An empty text leaves the single cut 0. The second condition still lets one empty run
        // through for it, so an empty paragraph carries its font size.
        for (int i = 0; i + 1 < cuts.size() || (i == 0 && cuts.size() == 1); ++i) {
            const int from = cuts[i];
            const int to = i + 1 < cuts.size() ? cuts[i + 1] : from;
            WordSpan look;
            // No span begins or ends inside a run, so testing the run's first character is enough.
            // Where spans overlap, the last in the list wins whole; their looks are not merged.
            for (const WordSpan& span : paragraph.spans)
                if (span.from <= from && from < span.from + span.length) look = span;
            QByteArray properties;
            if (paragraph.bold || look.bold) properties += "<w:b/><w:bCs/>";
            if (look.italic) properties += "<w:i/><w:iCs/>";
            if (look.underline) properties += R"(<w:u w:val="single"/>)";
            if (look.strike) properties += "<w:strike/>";
            if (!look.colour.isEmpty()) properties += R"(<w:color w:val=")" + escaped(look.colour) + R"("/>)";
            if (paragraph.rightToLeft) properties += "<w:rtl/>";
            properties += R"(<w:sz w:val=")" + size + R"("/><w:szCs w:val=")" + size + R"("/>)";
            QByteArray text;
            // A newline can't be kept as a character in a run, so "a\nb" is written as two texts
            // with a break between them.
            const QStringList lines = paragraph.text.mid(from, to - from).split(QLatin1Char('\n'));
            for (int l = 0; l < lines.size(); ++l) {
                if (l > 0) text += "<w:br/>";
                // Without preserve, Word may drop spaces at the ends of a text, and words would
                // join where a span starts or ends next to a space.
                text += R"(<w:t xml:space="preserve">)" + escaped(lines[l]) + "</w:t>";
            }
            runs += "<w:r><w:rPr>" + properties + "</w:rPr>" + text + "</w:r>";
        }
        return "<w:p>" + (paragraphLook.isEmpty() ? QByteArray() : "<w:pPr>" + paragraphLook + "</w:pPr>") + runs + "</w:p>";
    }

    QByteArray picture(const WordPicture& picture) {
        // Returns before the picture is listed, so an empty one uses up no number and the ids stay
        // without gaps.
        if (picture.bytes.isEmpty()) return {};
        pictures << picture.bytes;
        // Counted after the append, so the first picture is 1. wordLayoutDocx numbers the same
        // list by index plus one, and the two must stay in step for rIdPicture1 to lead to the
        // first image.
        const QByteArray id = QByteArray::number(pictures.size());
        // English metric units: 12700 a point.
        const QByteArray cx = QByteArray::number(qint64(std::lround((picture.width > 0 ? picture.width : 120) * 12700)));
        const QByteArray cy = QByteArray::number(qint64(std::lround((picture.height > 0 ? picture.height : 120) * 12700)));
        const QByteArray place = picture.alignment.isEmpty()
                                     ? QByteArray()
                                     : R"(<w:pPr><w:jc w:val=")" + escaped(picture.alignment) + R"("/></w:pPr>)";
        return "<w:p>" + place + R"(<w:r><w:drawing><wp:inline><wp:extent cx=")" + cx + R"(" cy=")" + cy +
               R"("/><wp:docPr id=")" + id + R"(" name="Picture )" + id +
               R"("/><a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:pic>)"
               R"(<pic:nvPicPr><pic:cNvPr id=")" +
               id + R"(" name="picture)" + id + R"("/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed="rIdPicture)" +
               id + R"("/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx=")" +
               cx + R"(" cy=")" + cy +
               R"("/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>)"
               R"(</wp:inline></w:drawing></w:r></w:p>)";
    }

    static QByteArray border(const char* side, const WordBorder& border) {
        // A hidden side is written out as nil instead of being left off, so the cell states all
        // four sides itself.
        if (!border.shown) return QByteArray("<w:") + side + R"( w:val="nil"/>)";
        // Border widths are in eighths of a point: the default 0.5 gives 4.
        const QByteArray eighths = QByteArray::number(qint64(std::lround(border.width * 8)));
        return QByteArray("<w:") + side + R"( w:val="single" w:sz=")" + eighths + R"(" w:color=")" +
               escaped(border.colour.isEmpty() ? QStringLiteral("000000") : border.colour) + R"("/>)";
    }

    static QByteArray table(const WordTable& table) {
        QByteArray xml = "<w:tbl><w:tblPr>";
        if (table.rightToLeft) xml += "<w:bidiVisual/>";
        xml += R"(<w:tblW w:w="0" w:type="auto"/></w:tblPr><w:tblGrid>)";
        // The grid is the only place where widths are written; cells carry just the number of
        // columns they span.
        for (const double width : table.columnWidths) xml += R"(<w:gridCol w:w=")" + twips(width) + R"("/>)";
        xml += "</w:tblGrid>";
        for (int r = 0; r < table.rows.size(); ++r) {
            xml += "<w:tr>";
            // Marks the first `headerRows` rows as the ones Word repeats on each page the table
            // continues on.
            if (r < table.headerRows) xml += "<w:trPr><w:tblHeader/></w:trPr>";
            for (const WordCell& cell : table.rows[r]) {
                QByteArray properties;
                if (cell.span > 1) properties += R"(<w:gridSpan w:val=")" + QByteArray::number(cell.span) + R"("/>)";
                // Start and end follow the reading direction while the elements name left and
                // right, so the two swap in a right-to-left table.
                properties += "<w:tcBorders>" + border("top", cell.top) +
                              border("left", table.rightToLeft ? cell.end : cell.start) + border("bottom", cell.bottom) +
                              border("right", table.rightToLeft ? cell.start : cell.end) + "</w:tcBorders>";
                if (!cell.fill.isEmpty())
                    properties += R"(<w:shd w:val="clear" w:color="auto" w:fill=")" + escaped(cell.fill) + R"("/>)";
                QByteArray paragraphs;
                // The loop variable can't be called `paragraph`, as that would hide the method
                // being called.
                for (const WordParagraph& p : cell.paragraphs) paragraphs += paragraph(p);
                // A cell must hold at least one paragraph, so an empty one gets a bare <w:p/>.
                xml += "<w:tc><w:tcPr>" + properties + "</w:tcPr>" + (paragraphs.isEmpty() ? QByteArray("<w:p/>") : paragraphs) +
                       "</w:tc>";
            }
            xml += "</w:tr>";
        }
        return xml + "</w:tbl>";
    }
};

// The watermark as a header's text shape, the way Word writes one.
QByteArray watermarkXml(const WordWatermark& mark) {
    // A text of nothing but spaces counts as no watermark.
    if (mark.text.trimmed().isEmpty()) return {};
    // The negative z-index puts the shape behind the text, and centring is relative to the
    // margins, not to the page's edges.
    return R"(<w:p><w:r><w:pict><v:shape id="WordPictureWatermark" type="#_x0000_t136" style="position:absolute;)"
           R"(width:468pt;height:117pt;rotation:)" +
           QByteArray::number(mark.rotation) +
           R"(;z-index:-251657216;mso-position-horizontal:center;mso-position-horizontal-relative:margin;)"
           R"(mso-position-vertical:center;mso-position-vertical-relative:margin" fillcolor="#)" +
           escaped(mark.colour) + R"(" stroked="f"><v:fill opacity=")" + QByteArray::number(mark.opacity) +
           R"("/><v:textpath style="font-family:&quot;Roboto&quot;;font-size:1pt" string=")" + escaped(mark.text) +
           R"("/></v:shape></w:pict></w:r></w:p>)";
}

// Heading styles, so a heading reads as one in Word as well.
QByteArray stylesXml() {
    QByteArray xml =
        QByteArray(kXmlHead) + R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)";
    for (int level = 1; level <= 6; ++level) {
        const QByteArray n = QByteArray::number(level);
        // Outline levels count from 0, so heading 1 has level 0. The size is in half points, as on
        // the runs.
        xml += R"(<w:style w:type="paragraph" w:styleId="Heading)" + n + R"("><w:name w:val="heading )" + n +
               R"("/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/><w:pPr><w:keepNext/><w:outlineLvl w:val=")" +
               QByteArray::number(level - 1) + R"("/></w:pPr><w:rPr><w:b/><w:sz w:val=")" +
               QByteArray::number(qint64(headingSize(level) * 2)) + R"("/></w:rPr></w:style>)";
    }
    return xml + "</w:styles>";
}

}  // namespace

QByteArray wordLayoutDocx(const WordLayout& layout) {
    DocumentXml writer;
    // Has to come before the relationships and media are built, because this call fills
    // `writer.pictures`.
    const QByteArray body = writer.blocks(layout.blocks, true);
    // The closing empty paragraph keeps the part valid when there are no blocks, and gives a table
    // at the end the paragraph that must follow it.
    const QByteArray header = QByteArray(kXmlHead) + "<w:hdr" + kNamespaces + ">" + writer.blocks(layout.header, false) +
                              watermarkXml(layout.watermark) + "<w:p/></w:hdr>";
    const QByteArray footer =
        QByteArray(kXmlHead) + "<w:ftr" + kNamespaces + ">" + writer.blocks(layout.footer, false) + "<w:p/></w:ftr>";
    const WordPage& page = layout.page;
    // The section's properties must be the last child of the body. The ids rIdHeader and rIdFooter
    // are the ones declared in the relationships below.
    const QByteArray section =
        R"(<w:sectPr><w:headerReference w:type="default" r:id="rIdHeader"/><w:footerReference w:type="default" r:id="rIdFooter"/>)"
        R"(<w:pgSz w:w=")" +
        twips(page.width) + R"(" w:h=")" + twips(page.height) +
        (page.width > page.height ? R"(" w:orient="landscape")" : R"(")") + R"(/><w:pgMar w:top=")" + twips(page.top) +
        R"(" w:right=")" + twips(page.right) + R"(" w:bottom=")" + twips(page.bottom) + R"(" w:left=")" + twips(page.left) +
        R"(" w:header="720" w:footer="720" w:gutter="0"/></w:sectPr>)";
    const QByteArray document =
        QByteArray(kXmlHead) + "<w:document" + kNamespaces + "><w:body>" + body + section + "</w:body></w:document>";

    QByteArray relations =
        QByteArray(kXmlHead) + R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    // Appends to `relations` by reference, so every call must come before the closing tag is
    // added.
    const auto relation = [&relations](const QByteArray& id, const char* type, const QByteArray& target) {
        relations += R"(<Relationship Id=")" + id + R"(" Type=")" + kRelationship + type + R"(" Target=")" + target + R"("/>)";
    };
    relation("rIdStyles", "styles", "styles.xml");
    relation("rIdHeader", "header", "header1.xml");
    relation("rIdFooter", "footer", "footer1.xml");
    QList<PackagePart> media;
    for (qsizetype i = 0; i < writer.pictures.size(); ++i) {
        const QByteArray name = "media/picture" + QByteArray::number(i + 1) + "." + pictureExtension(writer.pictures[i]);
        relation("rIdPicture" + QByteArray::number(i + 1), "image", name);
        // Targets are relative to the folder of document.xml, while part names start at the
        // package root: "media/picture1.png" in the relationship is "word/media/picture1.png" in
        // the package.
        media.append({QStringLiteral("word/") + QString::fromLatin1(name), writer.pictures[i]});
    }
    relations += "</Relationships>";
    // Pictures are typed by extension through the Default entries, so they need no entry each; the
    // XML parts under word/ are named one by one.
    const QByteArray types =
        QByteArray(kContentTypesHead) +
        R"(<Default Extension="png" ContentType="image/png"/><Default Extension="jpeg" ContentType="image/jpeg"/>)"
        R"(<Default Extension="gif" ContentType="image/gif"/><Default Extension="bmp" ContentType="image/bmp"/>)"
        R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
        R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
        R"(<Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/>)"
        R"(<Override PartName="/word/footer1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"/>)"
        R"(</Types>)";
    QList<PackagePart> parts{
        {QStringLiteral("[Content_Types].xml"), types},   {QStringLiteral("_rels/.rels"), packageRelations("word/document.xml")},
        {QStringLiteral("word/document.xml"), document},  {QStringLiteral("word/_rels/document.xml.rels"), relations},
        {QStringLiteral("word/styles.xml"), stylesXml()}, {QStringLiteral("word/header1.xml"), header},
        {QStringLiteral("word/footer1.xml"), footer}};
    parts.append(media);
    // A fixed time, so one document gives the same bytes at every build.
    return zipPackage(parts, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
}

}  // namespace nuvra::sandbox::word
