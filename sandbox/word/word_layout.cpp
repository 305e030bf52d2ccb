/*
 * Turns a .docx into blocks with their look, together with the page measures, header, footer and
 * watermark. readWordLayout opens the zip and reads headers and footers, then the relations, then
 * the body, all from one budget of unpacked bytes. BodyReader parses in a single forward pass over
 * one XML stream, so each of its nested readers must leave the stream at the end of the element it
 * was called on. Elements and attributes are matched by local name, without their prefix. A zip
 * that does not open gives an empty layout, and missing values fall back to defaults.
 */
#include "sandbox/word/word_layout.h"

#include "sandbox/word/word_reader.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QBuffer>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <optional>

namespace nuvra::sandbox::word {

namespace {

// An inch has 72 points, 1440 twips or 914400 EMU, hence 20 and 12700 to the point.
constexpr double kTwipsPerPoint = 20;
constexpr double kEmuPerPoint = 12700;

// A missing attribute and an empty one both give an empty text.
QString attributeOf(const QXmlStreamReader& xml, QLatin1String name) {
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        if (attribute.name() == name) return attribute.value().toString();
    return {};
}

// An on-off property such as <w:b/>: on unless its value says otherwise.
bool switchedOn(const QXmlStreamReader& xml) {
    const QString value = attributeOf(xml, QLatin1String("val"));
    return value != QLatin1String("0") && value != QLatin1String("false") && value != QLatin1String("off");
}

// The fallback also covers a missing attribute, since an empty text is no number.
double number(const QString& text, double fallback) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : fallback;
}

// Gives six upper-case digits or nothing: "#1f4e79" becomes "1F4E79", while "auto" and colour
// names become empty, which callers take as no colour given.
QString colourOf(QString text) {
    text.remove(QLatin1Char('#'));
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    return hex.match(text).hasMatch() ? text.toUpper() : QString();
}

// "Heading1" to "Heading6" (and "Title"), as Word and the studio name their heading styles; 0 for another style.
int headingLevelOf(QString style) {
    // With the blanks gone, "heading 2" and "Heading2" both give 2. The pattern is anchored, so
    // "Heading7" and "Heading10" give 0.
    style.remove(QLatin1Char(' '));
    if (style.compare(QLatin1String("Title"), Qt::CaseInsensitive) == 0) return 1;
    static const QRegularExpression heading(QStringLiteral("^heading([1-6])$"), QRegularExpression::CaseInsensitiveOption);
    const auto match = heading.match(style);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Unset and switched off differ: without a style the side stays unset and the table's border
// applies, while "none" or "nil" gives a border that is off and overrides the table's. A size of
// 12 gives 1.5 points, a missing one counts as 4 and gives 0.5, and 1 is raised from 0.125 to
// 0.25.
std::optional<WordBorder> borderOf(const QXmlStreamReader& xml) {
    const QString style = attributeOf(xml, QLatin1String("val"));
    if (style.isEmpty()) return std::nullopt;
    const bool none = style == QLatin1String("none") || style == QLatin1String("nil");
    const QString colour = colourOf(attributeOf(xml, QLatin1String("color")));
    // Word measures lines in eighths of a point.
    const double width = std::clamp(number(attributeOf(xml, QLatin1String("sz")), 4) / 8, 0.25, 12.0);
    return WordBorder{!none, colour.isEmpty() ? QStringLiteral("000000") : colour, width};
}

// The sides a table or a cell names; absent sides stay unset.
struct Sides {
    std::optional<WordBorder> top, bottom, start, end, insideH, insideV;

    void read(QXmlStreamReader& xml) {
        const auto side = xml.name();
        const auto border = borderOf(xml);
        if (side == QLatin1String("top")) top = border;
        if (side == QLatin1String("bottom")) bottom = border;
        // Both spellings of a side lead to the same field.
        if (side == QLatin1String("left") || side == QLatin1String("start")) start = border;
        if (side == QLatin1String("right") || side == QLatin1String("end")) end = border;
        if (side == QLatin1String("insideH")) insideH = border;
        if (side == QLatin1String("insideV")) insideV = border;
    }
};

// A cell's own sides wait here, because the table's borders can be filled in only once the number
// of rows and the length of each row are known.
struct CellDraft {
    WordCell cell;
    Sides sides;
};

class BodyReader {
public:
    // The stream and the page are held by reference and must outlive the reader; the page is
    // changed while reading. The callback turns a relation id into the picture's bytes, empty when
    // there are none.
    BodyReader(QXmlStreamReader& xml, std::function<QByteArray(const QString&)> picture, WordPage& page)
        : xml_(xml), picture_(std::move(picture)), page_(page) {}

    QList<WordBlock> body() {
        QList<WordBlock> blocks;
        while (!xml_.atEnd()) {
            xml_.readNext();
            // Other elements are entered, not skipped, so paragraphs inside a wrapper element are
            // found as well.
            if (!xml_.isStartElement()) continue;
            if (xml_.name() == QLatin1String("p"))
                paragraph(blocks);
            else if (xml_.name() == QLatin1String("tbl"))
                blocks.append(WordBlock{.kind = WordBlock::Kind::table, .table = table()});
            else
                pageSetting();
        }
        return blocks;
    }

private:
    // Calls `start` at each element inside the current one, down to its end,
    // and `end` at each end within; `start` answers true when it read its
    // element to the element's own end.
    void walk(const std::function<bool()>& start, const std::function<void()>& end = {}) {
        // The depth starts at 1 for the current element. In <p><r><t>a</t></r></p>, r raises it to
        // 2, t is read whole by the callback and leaves it at 2, and the two ends bring it to 0. A
        // callback that answers true without having read to the end, or the reverse, would make
        // the walk stop at the wrong element. Broken XML ends it through atEnd().
        for (int depth = 1; depth > 0 && !xml_.atEnd();) {
            xml_.readNext();
            if (xml_.isEndElement()) {
                --depth;
                if (end) end();
            } else if (xml_.isStartElement() && !start()) {
                ++depth;
            }
        }
    }

    // Page size and margins, wherever the section's properties stand.
    void pageSetting() {
        // Twips become points: a width of 11906 gives 595.3. A missing attribute falls back to the
        // current value, scaled up and down again and so unchanged. Where several sections set a
        // measure, the last one read stays.
        if (xml_.name() == QLatin1String("pgSz")) {
            page_.width = number(attributeOf(xml_, QLatin1String("w")), page_.width * kTwipsPerPoint) / kTwipsPerPoint;
            page_.height = number(attributeOf(xml_, QLatin1String("h")), page_.height * kTwipsPerPoint) / kTwipsPerPoint;
        } else if (xml_.name() == QLatin1String("pgMar")) {
            const auto margin = [this](const char* side, double current) {
                return number(attributeOf(xml_, QLatin1String(side)), current * kTwipsPerPoint) / kTwipsPerPoint;
            };
            page_.top = margin("top", page_.top);
            page_.right = margin("right", page_.right);
            page_.bottom = margin("bottom", page_.bottom);
            page_.left = margin("left", page_.left);
        }
    }

    // The paragraph's text, then each of its pictures and page breaks, as blocks.
    void paragraph(QList<WordBlock>& blocks) {
        WordParagraph paragraph;
        QList<WordBlock> pictures;
        WordPicture picture;
        bool sized = false;
        // The look of the run being read; the paragraph is bold when every run of its text is.
        WordSpan run;
        bool everyRunBold = true;
        // A picture is complete only at the end of its drawing, since its size and its bytes come
        // from different elements. One without bytes is dropped.
        const auto ended = [&] {
            if (xml_.name() == QLatin1String("drawing") && !picture.bytes.isEmpty())
                pictures.append(WordBlock{.kind = WordBlock::Kind::picture, .picture = picture});
        };
        walk(
            [&] {
                const auto name = xml_.name();
                if (name == QLatin1String("t")) {
                    const QString text = xml_.readElementText();
                    // The span must be noted before the text is appended, as its start is the
                    // length so far: after "Total " a bold "12" gets from 6 and length 2. Plain
                    // runs need no span.
                    if (!text.isEmpty() && !run.plain()) {
                        run.from = int(paragraph.text.size());
                        run.length = int(text.size());
                        paragraph.spans.append(run);
                    }
                    // A run without text does not count against the paragraph being bold.
                    everyRunBold = everyRunBold && (run.bold || text.isEmpty());
                    paragraph.text += text;
                    return true;
                } else if (name == QLatin1String("r")) {
                    // A run's properties stand before its text, so they are collected from here
                    // on. The reset also drops what the paragraph mark's own properties have set.
                    run = {};
                } else if (name == QLatin1String("i")) {
                    run.italic = switchedOn(xml_);
                } else if (name == QLatin1String("u")) {
                    // The value names a line style here, so everything but "none" underlines, a
                    // missing value included.
                    run.underline = attributeOf(xml_, QLatin1String("val")) != QLatin1String("none");
                } else if (name == QLatin1String("strike")) {
                    run.strike = switchedOn(xml_);
                } else if (name == QLatin1String("color")) {
                    run.colour = colourOf(attributeOf(xml_, QLatin1String("val")));
                } else if (name == QLatin1String("tab")) {
                    paragraph.text += QLatin1Char(' ');
                } else if (name == QLatin1String("br")) {
                    // A page break waits with the pictures and follows the text; other kinds of
                    // break become a newline.
                    if (attributeOf(xml_, QLatin1String("type")) == QLatin1String("page"))
                        pictures.append(WordBlock{.kind = WordBlock::Kind::pageBreak});
                    else
                        paragraph.text += QLatin1Char('\n');
                } else if (name == QLatin1String("b")) {
                    run.bold = switchedOn(xml_);
                } else if (name == QLatin1String("bidi") || name == QLatin1String("rtl")) {
                    // One right-to-left run is enough for the whole paragraph, and a later
                    // switched-off one does not undo it.
                    paragraph.rightToLeft = paragraph.rightToLeft || switchedOn(xml_);
                } else if (name == QLatin1String("pStyle")) {
                    paragraph.heading = headingLevelOf(attributeOf(xml_, QLatin1String("val")));
                } else if (name == QLatin1String("ind")) {
                    // "start" wins over "left" when both are there. 720 twips give 36 points, and
                    // a negative indent becomes 0.
                    const QString start = attributeOf(xml_, QLatin1String("start"));
                    paragraph.indent = std::max(
                        0.0, number(start.isEmpty() ? attributeOf(xml_, QLatin1String("left")) : start, 0) / kTwipsPerPoint);
                } else if (name == QLatin1String("keepNext")) {
                    paragraph.keepWithNext = switchedOn(xml_);
                } else if (name == QLatin1String("jc")) {
                    paragraph.alignment = attributeOf(xml_, QLatin1String("val"));
                } else if (name == QLatin1String("sz") && !sized) {
                    // Sizes come in half points, so 22 means 11 points. The first size met counts
                    // for the whole paragraph.
                    paragraph.fontSize = number(attributeOf(xml_, QLatin1String("val")), 22) / 2;
                    sized = true;
                } else if (name == QLatin1String("drawing")) {
                    picture = {};
                } else if (name == QLatin1String("extent")) {
                    picture.width = number(attributeOf(xml_, QLatin1String("cx")), 0) / kEmuPerPoint;
                    picture.height = number(attributeOf(xml_, QLatin1String("cy")), 0) / kEmuPerPoint;
                } else if (name == QLatin1String("blip")) {
                    // Loading a picture spends from the budget shared by all parts of the file.
                    picture.bytes = picture_(attributeOf(xml_, QLatin1String("embed")));
                } else {
                    pageSetting();
                }
                return false;
            },
            ended);
        paragraph.bold = everyRunBold && !paragraph.text.isEmpty();
        // Bold throughout is the paragraph's own look.
        if (paragraph.bold) {
            for (WordSpan& span : paragraph.spans) span.bold = false;
            // A span that was bold and italic stays as an italic one; one that was merely bold is
            // plain by now and goes.
            paragraph.spans.removeIf([](const WordSpan& span) { return span.plain(); });
        }
        // A picture stands where its paragraph aligns it.
        for (WordBlock& block : pictures) block.picture.alignment = paragraph.alignment;
        // An empty paragraph is kept as a blank line, unless it was there just to hold a picture
        // or a page break.
        if (!paragraph.text.isEmpty() || pictures.isEmpty())
            blocks.append(WordBlock{.kind = WordBlock::Kind::paragraph, .paragraph = paragraph});
        blocks.append(pictures);
    }

    // Reads all rows into drafts first and settles the borders afterwards, when first and last row
    // and cell are known.
    WordTable table() {
        WordTable table;
        Sides sides;
        QList<QList<CellDraft>> rows;
        walk([&] {
            const auto name = xml_.name();
            if (name == QLatin1String("tblBorders")) {
                readSides(sides);
                return true;
            } else if (name == QLatin1String("bidiVisual")) {
                table.rightToLeft = switchedOn(xml_);
            } else if (name == QLatin1String("gridCol")) {
                table.columnWidths.append(number(attributeOf(xml_, QLatin1String("w")), 0) / kTwipsPerPoint);
            } else if (name == QLatin1String("tr")) {
                rows.append(QList<CellDraft>());
            } else if (name == QLatin1String("tblHeader") && switchedOn(xml_) && table.headerRows == rows.size() - 1) {
                // Only an unbroken run of header rows from the top counts. Row 0 finds 0 == 0 and
                // makes it 1; if row 1 is not marked, a marked row 2 compares 1 with 2 and is
                // ignored.
                ++table.headerRows;
            } else if (name == QLatin1String("tc") && !rows.isEmpty()) {
                rows.last().append(cell());
                return true;
            }
            return false;
        });
        for (int r = 0; r < rows.size(); ++r) {
            QList<WordCell> row;
            for (int c = 0; c < rows[r].size(); ++c) {
                CellDraft& draft = rows[r][c];
                // The cell's own border wins, even one that is switched off; then the table's,
                // then the default.
                const auto pick = [](const std::optional<WordBorder>& own, const std::optional<WordBorder>& table) {
                    return own ? *own : table.value_or(WordBorder{});
                };
                // Outer borders go to the edge cells, inner ones to the rest: of three rows, the
                // middle one takes insideH above and below, while a single row takes the table's
                // top and bottom.
                draft.cell.top = pick(draft.sides.top, r == 0 ? sides.top : sides.insideH);
                draft.cell.bottom = pick(draft.sides.bottom, r == rows.size() - 1 ? sides.bottom : sides.insideH);
                draft.cell.start = pick(draft.sides.start, c == 0 ? sides.start : sides.insideV);
                draft.cell.end = pick(draft.sides.end, c == rows[r].size() - 1 ? sides.end : sides.insideV);
                row.append(draft.cell);
            }
            table.rows.append(row);
        }
        return table;
    }

    // At <w:tc>: its paragraphs (a nested table's as well), shading, span and own borders.
    CellDraft cell() {
        CellDraft draft;
        walk([&] {
            const auto name = xml_.name();
            if (name == QLatin1String("p")) {
                QList<WordBlock> blocks;
                paragraph(blocks);
                // A cell holds text alone; pictures and page breaks found in its paragraphs are
                // dropped.
                for (const WordBlock& block : blocks)
                    if (block.kind == WordBlock::Kind::paragraph) draft.cell.paragraphs.append(block.paragraph);
                return true;
            } else if (name == QLatin1String("shd")) {
                draft.cell.fill = colourOf(attributeOf(xml_, QLatin1String("fill")));
            } else if (name == QLatin1String("gridSpan")) {
                // A zero, negative or unreadable span counts as one column.
                draft.cell.span = std::max(1, int(number(attributeOf(xml_, QLatin1String("val")), 1)));
            } else if (name == QLatin1String("tcBorders")) {
                readSides(draft.sides);
                return true;
            }
            return false;
        });
        return draft;
    }

    // At a borders element: each side up to its end.
    void readSides(Sides& sides) {
        while (xml_.readNextStartElement()) {
            sides.read(xml_);
            // Moves past the side's own end; otherwise the next readNextStartElement would meet
            // that end, answer false and finish after the first side.
            xml_.skipCurrentElement();
        }
    }

    QXmlStreamReader& xml_;
    std::function<QByteArray(const QString&)> picture_;
    WordPage& page_;
};

// The VML text shape a header holds as the watermark.
void readWatermark(const QByteArray& headerXml, WordWatermark& watermark) {
    QXmlStreamReader xml(headerXml);
    // Values are gathered in a copy, so a shape without text, such as a drawn line, leaves the
    // caller's watermark as it was.
    WordWatermark found = watermark;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("shape")) {
            const QString colour = colourOf(attributeOf(xml, QLatin1String("fillcolor")));
            if (!colour.isEmpty()) found.colour = colour;
            // Finds the angle within the style text: "rotation:315" gives 315, and a minus sign is
            // accepted.
            static const QRegularExpression rotation(QStringLiteral(R"(rotation:\s*(-?[0-9.]+))"));
            const auto turned = rotation.match(attributeOf(xml, QLatin1String("style")));
            if (turned.hasMatch()) found.rotation = turned.captured(1).toDouble();
        } else if (xml.name() == QLatin1String("fill")) {
            found.opacity = std::clamp(number(attributeOf(xml, QLatin1String("opacity")), found.opacity), 0.05, 1.0);
        } else if (xml.name() == QLatin1String("textpath")) {
            found.text = attributeOf(xml, QLatin1String("string"));
            if (!found.text.isEmpty()) {
                watermark = found;
                return;
            }
        }
    }
}

// The paragraphs and tables of a header or footer, without its empty paragraphs (a watermark's shape stands in
// one); its pictures are left out.
QList<WordBlock> zoneBlocks(const QByteArray& zoneXml) {
    QXmlStreamReader xml(zoneXml);
    // A throwaway page, so that nothing in a header or footer changes the document's measures. The
    // callback without bytes is what leaves the pictures out.
    WordPage ignored;
    QList<WordBlock> blocks = BodyReader(
                                  xml, [](const QString&) { return QByteArray(); }, ignored)
                                  .body();
    blocks.removeIf([](const WordBlock& block) {
        return block.kind == WordBlock::Kind::paragraph && block.paragraph.text.trimmed().isEmpty();
    });
    return blocks;
}

// Relationship ids of the body to the package entries they name.
QHash<QString, QString> relationTargets(const QByteArray& relsXml) {
    QHash<QString, QString> targets;
    QXmlStreamReader xml(relsXml);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("Relationship")) continue;
        // An external target lies outside the zip, so there is no entry to read.
        if (attributeOf(xml, QLatin1String("TargetMode")) == QLatin1String("External")) continue;
        const QString target = attributeOf(xml, QLatin1String("Target"));
        // Targets are relative to the word folder unless they start with a slash:
        // "media/image1.png" and "/word/media/image1.png" both become "word/media/image1.png", the
        // form in which the zip lists its entries.
        targets.insert(attributeOf(xml, QLatin1String("Id")),
                       target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("word/") + target);
    }
    return targets;
}

}  // namespace

// Levels out of range take the nearest size: 0 counts as 1 and gives 20, 9 counts as 6 and gives
// 11.
double headingSize(int level) {
    static constexpr double kSizes[] = {20, 16, 14, 13, 12, 11};
    return kSizes[std::clamp(level, 1, 6) - 1];
}

WordLayout readWordLayout(const QByteArray& docx) {
    WordLayout layout;
    QByteArray copy = docx;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip)) return layout;
    // Shared by every part read below and counted in unpacked bytes, so a small zip that unpacks
    // to a huge size is cut off.
    qint64 budget = kMaxDocxUncompressedBytes;
    const auto part = [&zip, &budget](const QString& name) -> QByteArray {
        if (budget <= 0 || !zip.setCurrentFile(name)) return {};
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly)) return {};
        // Asks for one byte more than allowed, to tell a part that just fits from one that is too
        // big. With 10 left, a part of 10 is returned and leaves 0; a longer one yields 11, leaves
        // -1 and comes back empty. Either way the later parts are refused.
        const QByteArray bytes = file.read(budget + 1);
        budget -= bytes.size();
        return budget >= 0 ? bytes : QByteArray();
    };
    static const QRegularExpression header(QStringLiteral(R"(^word/header\d*\.xml$)"));
    static const QRegularExpression footer(QStringLiteral(R"(^word/footer\d*\.xml$)"));
    QStringList names = zip.getFileNameList();
    // Makes the choice below independent of the order in the zip. The order is that of text, so
    // header10 comes before header2.
    names.sort();
    for (const QString& name : names) {
        const bool isHeader = header.match(name).hasMatch();
        if (!isHeader && !footer.match(name).hasMatch()) continue;
        const QByteArray zone = part(name);
        // The first header with watermark text supplies it, and the first with any blocks supplies
        // the header. These may be two different parts, as one that holds just the watermark shape
        // leaves the blocks empty.
        if (isHeader && layout.watermark.text.isEmpty()) readWatermark(zone, layout.watermark);
        QList<WordBlock>& blocks = isHeader ? layout.header : layout.footer;
        if (blocks.isEmpty()) blocks = zoneBlocks(zone);
    }
    // Needed before the body is parsed, because the reader resolves each picture id as it meets
    // it.
    const QHash<QString, QString> targets = relationTargets(part(QStringLiteral("word/_rels/document.xml.rels")));
    const QByteArray body = part(QStringLiteral("word/document.xml"));
    QXmlStreamReader xml(body);
    // Pictures are unpacked while the body is being read. That works because the body's bytes are
    // already in memory and its zip entry is closed, so part() is free to move the zip to another
    // entry.
    BodyReader reader(
        xml, [&](const QString& id) { return targets.contains(id) ? part(targets.value(id)) : QByteArray(); }, layout.page);
    layout.blocks = reader.body();
    return layout;
}

}  // namespace nuvra::sandbox::word
