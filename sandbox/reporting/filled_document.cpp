/*
 * Turns a saved studio document into a word::WordLayout: the page, the watermark and the blocks of
 * header, body and footer. A reader walks each zone's elements in order and gathers text runs into
 * one open paragraph, which an end element closes. Tables, pictures, page breaks and block objects
 * flush that paragraph first, so the blocks keep the order of the elements. An element bound to a
 * known report object is replaced by that object's section. The cells of an author's table go
 * through readers of their own. Many values of the wrong type fall back to a default instead of
 * stopping the document.
 */
#include "sandbox/reporting/filled_document.h"

#include "sandbox/reporting/report_pdf.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>

namespace nuvra::sandbox::reporting {
namespace {

using word::WordBlock;
using word::WordBorder;
using word::WordCell;
using word::WordParagraph;
using word::WordTable;

// The studio measures in CSS pixels, 96 an inch.
constexpr double kPointsPerPixel = 0.75;
const QString kHeaderFill = QStringLiteral("EEEEEE");

// Turns a length in pixels into points, so 48 becomes 36. The fallback is returned unscaled and
// must already be in points. Missing, non-numeric and negative values take it, while zero counts
// as a real length.
double pixels(const Json& value, double fallback) {
    return value.is_number() && value.get<double>() >= 0 ? value.get<double>() * kPointsPerPixel : fallback;
}

// A missing or null member gives an empty string, and a value that is not a string gives its JSON
// text, so the number 12 reads as "12". Callers can compare or split the result without checking
// the type first.
QString text(const Json& element, const char* key) {
    const Json* value = findMember(element, key);
    if (value == nullptr || value->is_null()) return {};
    return value->is_string() ? QString::fromStdString(value->get<std::string>()) : QString::fromStdString(value->dump());
}

WordBlock paragraphBlock(const WordParagraph& paragraph) {
    return WordBlock{.kind = WordBlock::Kind::paragraph, .paragraph = paragraph};
}

WordBlock pictureBlock(const QByteArray& bytes, double width, double height) {
    return WordBlock{.kind = WordBlock::Kind::picture, .picture = word::WordPicture{bytes, width, height, {}, {}}};
}

// QBuffer writes into the array it is given, and it has to be open for writing before the image
// can be saved to it.
QByteArray pngOf(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Reads one zone's element list (the studio's flat form: text runs, a "\n"
// element closing each paragraph with its attributes, atoms and tables one
// element each) into blocks.
class ZoneReader {
public:
    // Keeps a reference to `objects`, not a copy, so the hash must outlive the reader.
    ZoneReader(const QHash<QString, ReportSection>& objects, const QString& language)
        : objects_(objects), rightToLeft_(language == QLatin1String("ar")), emptyText_(emptyTextIn(language)) {}

    // Anything but an array gives no blocks. The blocks and the open paragraph are members and are
    // not reset here, so one reader serves one list. The order of the branches matters: a bound
    // object is tried before the element is taken for a plain control, image or text.
    QList<WordBlock> read(const Json& elements) {
        if (!elements.is_array()) return {};
        for (const Json& element : elements) {
            if (!element.is_object()) continue;
            // Lowercased, so that "pageBreak" in the saved document meets the "pagebreak" test
            // below.
            const QString type = text(element, "type").toLower();
            const QString controlId = text(element, "controlId").trimmed();
            if (type == QLatin1String("table") && element.contains("trList")) {
                flush();
                blocks_ << WordBlock{.kind = WordBlock::Kind::table, .table = table(element)};
            } else if (type == QLatin1String("pagebreak")) {
                flush();
                blocks_ << WordBlock{.kind = WordBlock::Kind::pageBreak};
            } else if (type == QLatin1String("separator")) {
                // A separator adds no block, but it does end the open paragraph.
                flush();
            } else if (!controlId.isEmpty() && objects_.contains(controlId)) {
                // An object written as a run of elements is one object.
                const QString component = text(element, "controlComponent").toUpper();
                // The object is written when the id changes, at a control, or at a PREFIX part;
                // the other parts of its run are passed over. The PREFIX test lets two runs of the
                // same object stand side by side and both be written.
                if (controlId != lastObject_ || type == QLatin1String("control") || component == QLatin1String("PREFIX"))
                    object(objects_.value(controlId));
                lastObject_ = controlId;
                // Skips the clearing at the end of the loop, which would make the next part of
                // this run look like a new object.
                continue;
            } else if (type == QLatin1String("control")) {
                // An object whose binding is gone keeps its label; a form field its placeholder.
                append(text(element, "reportObjectKind").isEmpty() ? text(element, "placeholder") : text(element, "value"),
                       element);
            } else if (type == QLatin1String("image")) {
                picture(element);
            } else if (type == QLatin1String("variable")) {
                append(QLatin1Char('{') + text(element, "name") + QLatin1Char('}'), element);
            } else if (type == QLatin1String("formula")) {
                append(text(element, "value"), element);
            } else {
                // An end element is handled here too: "\n" splits into two empty parts, so nothing
                // is appended and the paragraph closes once, with the element's attributes, even
                // if it is empty. In "a\nb\nc" the first break closes a without attributes, the
                // second closes b with them, and c stays open.
                const QStringList parts = text(element, "value").split(QLatin1Char('\n'));
                for (int i = 0; i < parts.size(); ++i) {
                    if (i > 0) close(i == parts.size() - 1 ? element : Json::object());
                    append(parts[i], element);
                }
            }
            lastObject_.clear();
        }
        // Text after the last end element still becomes a paragraph.
        flush();
        return blocks_;
    }

private:
    // Adds a run to the open paragraph. The paragraph stays bold only while every run is bold, and
    // the largest size wins, so runs of 11 and 14 give 14. An empty run changes nothing.
    void append(const QString& part, const Json& element) {
        if (part.isEmpty()) return;
        QString colour = text(element, "color");
        colour.remove(QLatin1Char('#'));
        // The start is the text's length before the run is added, so the span has to be made
        // before `text_` grows: after "Plain, " the next run starts at 7. A colour counts if six
        // characters remain without the hash sign.
        const word::WordSpan span{int(text_.size()),
                                  int(part.size()),
                                  readBool(element, "bold", false),
                                  readBool(element, "italic", false),
                                  readBool(element, "underline", false),
                                  readBool(element, "strikeout", false),
                                  colour.size() == 6 ? colour.toUpper() : QString()};
        if (!span.plain()) spans_ << span;
        text_ += part;
        bold_ = bold_ && readBool(element, "bold", false);
        written_ = true;
        const Json* size = findMember(element, "size");
        if (size != nullptr && size->is_number() && size->get<double>() > 0) size_ = std::max(size_, size->get<double>());
    }

    // The open paragraph, if it holds anything, ends without attributes of its own.
    void flush() {
        // `written_` is tested too, because a field with an empty value adds no characters and
        // still takes up a paragraph.
        if (written_ || !text_.isEmpty()) close(Json::object());
    }

    // The open paragraph ends with the attributes of its end element.
    void close(const Json& end) {
        WordParagraph paragraph;
        static const QStringList levels{QStringLiteral("first"),  QStringLiteral("second"), QStringLiteral("third"),
                                        QStringLiteral("fourth"), QStringLiteral("fifth"),  QStringLiteral("sixth")};
        // indexOf gives -1 for a missing or unknown name, which makes the level 0; "second" is
        // found at 1 and gives 2.
        paragraph.heading = int(levels.indexOf(text(end, "heading"))) + 1;
        const QString align = text(end, "align");
        paragraph.alignment = align == QLatin1String("alignment")                      ? QStringLiteral("both")
                              : QStringList{"left", "center", "right"}.contains(align) ? align
                                                                                       : QString();
        paragraph.rightToLeft = text(end, "direction") == QLatin1String("rtl");
        const QString list = text(end, "listType");
        // Counts on through consecutive numbered paragraphs. Any other paragraph sets it back to
        // 0, so the next list starts at 1.
        numbered_ = list == QLatin1String("ol") ? numbered_ + 1 : 0;
        QString marker;
        if (list == QLatin1String("ol")) marker = QString::number(numbered_) + QStringLiteral(". ");
        if (list == QLatin1String("ul")) marker = QStringLiteral("• ");
        // A checklist flag replaces the marker chosen from the list type. False is still a
        // checklist item, with an empty box.
        const Json* checked = findMember(end, "checklist");
        if (checked != nullptr && checked->is_boolean())
            marker = checked->get<bool>() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ");
        // The studio indents by 40 pixels a level; a list item stands one level in.
        const Json* indent = findMember(end, "indent");
        const double steps = indent != nullptr && indent->is_number() ? std::clamp(indent->get<double>(), 0.0, 10.0) : 0;
        // A bulleted paragraph with indent 1 gets (1 + 1) * 40 * 0.75 = 60 points.
        paragraph.indent = (steps + (marker.isEmpty() ? 0 : 1)) * 40 * kPointsPerPixel;
        paragraph.text = marker + text_;
        // `bold_` starts out true, so `written_` is needed to keep an empty paragraph from
        // counting as bold.
        paragraph.bold = written_ && bold_;
        for (word::WordSpan span : spans_) {
            // The spans were measured before the marker went in front: with "2. " a span at 0
            // moves to 3.
            span.from += int(marker.size());
            // Bold throughout is the paragraph's own look.
            if (paragraph.bold) span.bold = false;
            // A span that had nothing but its bold is plain by now and is dropped.
            if (!span.plain()) paragraph.spans << span;
        }
        spans_.clear();
        if (size_ > 0) paragraph.fontSize = size_;
        blocks_ << paragraphBlock(paragraph);
        // Back to the state of an empty paragraph. `bold_` has to return to true, because the runs
        // can only turn it off.
        text_.clear();
        bold_ = true;
        written_ = false;
        size_ = 0;
    }

    // A paragraph of the report's own. Its direction follows the language, as there is no end
    // element to name one. `keepWithNext` ties a title to the block after it.
    WordParagraph line(const QString& text, double size, bool bold, bool keepWithNext = false) const {
        WordParagraph paragraph;
        paragraph.text = text;
        paragraph.fontSize = size;
        paragraph.bold = bold;
        paragraph.rightToLeft = rightToLeft_;
        paragraph.keepWithNext = keepWithNext;
        return paragraph;
    }

    // A values section joins the open paragraph; the other kinds flush it and add blocks of their
    // own. An end element right after such a block then closes an empty paragraph.
    void object(const ReportSection& section) {
        switch (section.kind) {
        case ReportSection::Kind::values: {
            // A single field stands in its line; its value takes the run's place.
            text_ += section.lines.join(QLatin1Char(' '));
            // The value comes without bold, so the paragraph can no longer be bold as a whole;
            // bold runs beside it keep their spans.
            bold_ = false;
            written_ = true;
            return;
        }
        case ReportSection::Kind::card:
            flush();
            blocks_ << paragraphBlock(line(section.title, 10, false, true));
            for (const QString& value : section.lines) blocks_ << paragraphBlock(line(value, 22, true));
            return;
        case ReportSection::Kind::table:
            flush();
            blocks_ << paragraphBlock(line(section.title, 12, true, true));
            // A section with a header but no rows still goes to dataTable, which puts the empty
            // text under the header.
            if (section.rows.isEmpty() && section.header.isEmpty())
                blocks_ << paragraphBlock(line(emptyText_, 10, false));
            else
                blocks_ << WordBlock{.kind = WordBlock::Kind::table, .table = dataTable(section)};
            return;
        case ReportSection::Kind::chart: {
            flush();
            blocks_ << paragraphBlock(line(section.title, 12, true, true));
            if (section.chart.isEmpty()) {
                blocks_ << paragraphBlock(line(emptyText_, 10, false));
                return;
            }
            // Drawn at 72 dots per inch: a pixel is a point.
            const QImage chart = chartPicture(section, rightToLeft_);
            WordBlock picture = pictureBlock(pngOf(chart), chart.width(), chart.height());
            // The PDF draws the chart itself, its names and values as text.
            picture.picture.drawing = [section, rtl = rightToLeft_](QPainter& painter) {
                drawChartPicture(painter, section, rtl);
            };
            // The drawing holds its own copy of the section, because the layout may outlive the
            // hash that the section came from.
            blocks_ << picture;
            return;
        }
        }
    }

    WordTable dataTable(const ReportSection& section) const {
        WordTable table;
        table.rightToLeft = rightToLeft_;
        const WordBorder rule{true, QStringLiteral("000000"), 0.5};
        const auto row = [&](const QStringList& cells, bool header) {
            QList<WordCell> written;
            for (const QString& cell : cells)
                written << WordCell{{line(cell, 9, header)}, header ? kHeaderFill : QString(), 1, rule, rule, rule, rule};
            table.rows << written;
        };
        if (!section.header.isEmpty()) {
            row(section.header, true);
            table.headerRows = 1;
        }
        for (const QStringList& cells : section.rows) row(cells, false);
        if (section.rows.isEmpty()) {
            row(QStringList{emptyText_}, false);
            // The empty text stretches under the whole header: with two columns and no rows its
            // cell gets span 2.
            table.rows.last().first().span = std::max<int>(1, int(section.header.size()));
        }
        return table;
    }

    // A data: picture at its size in the document, else at its own.
    void picture(const Json& element) {
        const QString source = text(element, "value");
        const int comma = source.indexOf(QLatin1Char(','));
        if (!source.startsWith(QLatin1String("data:image/")) || comma < 0 ||
            !source.left(comma).endsWith(QLatin1String(";base64")))
            return;
        const QByteArray bytes = QByteArray::fromBase64(source.mid(comma + 1).toLatin1());
        const QImage image = QImage::fromData(bytes);
        if (image.isNull()) return;
        // Flushing waits until the picture has proved readable, so a bad one does not split the
        // paragraph around it.
        flush();
        const double width = pixels(element.value("width", Json()), image.width() * kPointsPerPixel);
        // Without a stored height the picture keeps its proportions: 200 by 100 pixels with a
        // stored width of 400 gives 300 by 150 points.
        const double height = pixels(element.value("height", Json()), width * image.height() / std::max(1, image.width()));
        blocks_ << pictureBlock(bytes, width, height);
    }

    // The author's table: its cells' paragraphs (objects filled in), spans, shading, borders and column widths.
    WordTable table(const Json& element) const {
        WordTable table;
        table.rightToLeft = rightToLeft_;
        const QString borderType = text(element, "borderType");
        QString colour = text(element, "borderColor");
        colour.remove(QLatin1Char('#'));
        const WordBorder shown{true, colour.isEmpty() ? QStringLiteral("000000") : colour.toUpper(), 0.5};
        // No border type means all lines. "outer" draws the table's edge, "inner" the lines
        // between cells, and any other value neither.
        const bool outer = borderType.isEmpty() || borderType == QLatin1String("all") || borderType == QLatin1String("outer");
        const bool inner = borderType.isEmpty() || borderType == QLatin1String("all") || borderType == QLatin1String("inner");
        const Json rows = element.value("trList", Json::array());
        bool leading = true;
        for (std::size_t r = 0; rows.is_array() && r < rows.size(); ++r) {
            const Json cells = rows[r].is_object() ? rows[r].value("tdList", Json::array()) : Json::array();
            if (!cells.is_array() || cells.empty()) continue;
            QList<WordCell> row;
            bool header = true;
            QList<double> widths;
            for (std::size_t c = 0; c < cells.size(); ++c) {
                // A cell of the wrong shape becomes an empty one instead of being dropped, so the
                // cells after it keep their columns.
                const Json td = cells[c].is_object() ? cells[c] : Json::object();
                WordCell cell;
                // A reader for each cell keeps its open paragraph and list count apart from those
                // of the zone. Of the blocks it returns, the cell takes the paragraphs.
                ZoneReader inside(objects_, rightToLeft_ ? QStringLiteral("ar") : QStringLiteral("en"));
                for (const WordBlock& block : inside.read(td.value("value", Json::array())))
                    if (block.kind == WordBlock::Kind::paragraph) cell.paragraphs << block.paragraph;
                const Json span = td.value("colspan", Json(1));
                cell.span = span.is_number_integer() ? std::max(1, span.get<int>()) : 1;
                QString fill = text(td, "background");
                fill.remove(QLatin1Char('#'));
                cell.fill = fill.size() == 6 ? fill.toUpper() : QString();
                const bool first = c == 0, last = c + 1 == cells.size();
                const bool top = r == 0, bottom = r + 1 == rows.size();
                cell.top = (top ? outer : inner) ? shown : WordBorder{};
                cell.bottom = (bottom ? outer : inner) ? shown : WordBorder{};
                cell.start = (first ? outer : inner) ? shown : WordBorder{};
                cell.end = (last ? outer : inner) ? shown : WordBorder{};
                header = header && readBool(td, "header", false);
                for (const Json& width : td.value("colwidth", Json::array()))
                    if (width.is_number()) widths << width.get<double>() * kPointsPerPixel;
                row << cell;
            }
            if (table.rows.isEmpty()) table.columnWidths = widths;
            leading = leading && header;
            // Counts the unbroken run of header rows at the top: header, body, header gives 1.
            if (leading) ++table.headerRows;
            table.rows << row;
        }
        return table;
    }

    const QHash<QString, ReportSection>& objects_;
    bool rightToLeft_;
    QString emptyText_;
    QList<WordBlock> blocks_;
    QString text_;
    QList<word::WordSpan> spans_;
    bool bold_ = true;
    // Set once the open paragraph has received a run or a field, even a field without text.
    bool written_ = false;
    double size_ = 0;
    int numbered_ = 0;
    // Id of the object that the previous element stood for; any other kind of element empties it.
    QString lastObject_;
};

// Orientation decides which side is the width, whichever way round the sizes were stored: 800 by
// 1000 pixels is 600 by 750 points upright and 750 by 600 across.
word::WordPage pageOf(const Json& layout) {
    word::WordPage page;
    const double width = pixels(layout.value("paperWidth", Json()), page.width);
    const double height = pixels(layout.value("paperHeight", Json()), page.height);
    const bool across = readString(layout, "orientation") == QLatin1String("horizontal");
    page.width = across ? std::max(width, height) : std::min(width, height);
    page.height = across ? std::min(width, height) : std::max(width, height);
    const Json margins = layout.value("margins", Json());
    // The margins, in the order top, right, bottom, left, are taken as a set: one bad entry leaves
    // all four at their defaults.
    if (margins.is_array() && margins.size() == 4 &&
        std::all_of(margins.begin(), margins.end(), [](const Json& m) { return m.is_number() && m.get<double>() >= 0; })) {
        page.top = margins[0].get<double>() * kPointsPerPixel;
        page.right = margins[1].get<double>() * kPointsPerPixel;
        page.bottom = margins[2].get<double>() * kPointsPerPixel;
        page.left = margins[3].get<double>() * kPointsPerPixel;
    }
    return page;
}

}  // namespace

// Each zone gets a new reader, since a reader carries its blocks and list count along.
word::WordLayout filledDocumentLayout(const Json& definition, const QHash<QString, ReportSection>& objects,
                                      const QString& language) {
    const Json zones = readObject(readObject(definition, "editor"), "value");
    const Json layout = readObject(definition, "layout");
    word::WordLayout filled;
    filled.page = pageOf(layout);
    filled.header = ZoneReader(objects, language).read(zones.value("header", Json::array()));
    filled.blocks = ZoneReader(objects, language).read(zones.value("main", Json::array()));
    filled.footer = ZoneReader(objects, language).read(zones.value("footer", Json::array()));
    // The studio's own watermark: its text, faint and turned, as its Word export writes it.
    const QString mark = readString(readObject(layout, "watermark"), "text");
    if (!mark.trimmed().isEmpty()) filled.watermark = word::WordWatermark{mark, QStringLiteral("78828F"), -35, 0.16};
    return filled;
}

}  // namespace nuvra::sandbox::reporting
