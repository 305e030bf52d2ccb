/*
 * Draws a WordLayout as a PDF, measured in points. wordLayoutPdf() sets up the page, and
 * LayoutWriter walks the blocks from top to bottom, moving y_ down past what it has drawn and
 * opening a page when the next piece does not fit. Its constructor first measures the header and
 * footer and fixes the body's rectangle from them, because all later placing depends on it. In the
 * body, measuring and drawing share linesOf(), cellsOf() and pictureSize(), so page breaks are
 * decided on the heights that are drawn.
 */
#include "sandbox/pdf/word_layout_pdf.h"

#include "sandbox/pdf/report_fonts.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QTextCharFormat>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <tuple>

namespace nuvra::sandbox::pdf {

namespace {

using word::WordBlock;
using word::WordBorder;
using word::WordCell;
using word::WordLayout;
using word::WordParagraph;
using word::WordPicture;
using word::WordTable;

// Points left free below a paragraph, picture or table, and also above a heading that is not at
// the top of the body.
constexpr qreal kParagraphGap = 4;
// Points left free on all four sides of a cell's text, hence the doubled value in widths and
// heights.
constexpr qreal kCellPadding = 3;

// One Arabic letter is enough to turn the whole paragraph, even when the document does not flag
// it.
bool readsRightToLeft(const WordParagraph& paragraph) {
    return paragraph.rightToLeft ||
           std::any_of(paragraph.text.begin(), paragraph.text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

// "left" and "right" are fixed sides, while "end" and unlisted values follow the reading
// direction: an Arabic paragraph without an alignment stands on the right, and with "end" on the
// left.
Qt::Alignment alignmentOf(const WordParagraph& paragraph) {
    const QString& jc = paragraph.alignment;
    if (jc == QLatin1String("center")) return Qt::AlignHCenter;
    if (jc == QLatin1String("both")) return Qt::AlignJustify;
    if (jc == QLatin1String("right")) return Qt::AlignRight;
    if (jc == QLatin1String("left")) return Qt::AlignLeft;
    if (jc == QLatin1String("end")) return readsRightToLeft(paragraph) ? Qt::AlignLeft : Qt::AlignRight;
    return readsRightToLeft(paragraph) ? Qt::AlignRight : Qt::AlignLeft;
}

// A paragraph laid out at a width, line by line, so it can go on over pages.
struct Lines {
    // Shared, so copying a Lines value into a cell's list does not lay the text out again.
    std::shared_ptr<QTextLayout> layout;
    qreal height = 0;

    int count() const { return layout->lineCount(); }
    qreal lineHeight(int i) const { return layout->lineAt(i).height(); }
};

// Keeps references to the writer, painter and layout, so all three must outlive it. It serves one
// document, as constructing it already draws on the first page.
class LayoutWriter {
public:
    LayoutWriter(QPdfWriter& writer, QPainter& painter, const WordLayout& layout)
        : writer_(writer), painter_(painter), layout_(layout) {
        const auto& page = layout.page;
        // Must be set before the first zoneHeight(), which measures text in these families.
        families_ = reportFontFamilies();
        // Margins wider than the page still leave a text area 36 points wide.
        const qreal width = std::max(36.0, page.width - page.left - page.right);
        // The header stands half an inch from the page's top, the footer as far from its foot; the body keeps clear.
        headerTop_ = std::min(36.0, page.top / 2);
        const qreal headerBottom = headerTop_ + zoneHeight(layout.header, width);
        footerHeight_ = zoneHeight(layout.footer, width);
        const qreal footerTop = page.height - std::min(36.0, page.bottom / 2) - footerHeight_;
        // With a top margin of 72 and a header 60 high, the header runs from 36 to 96 and the body
        // starts at 102. A header 20 high ends at 56, so the margin of 72 stands.
        const qreal top = layout.header.isEmpty() ? page.top : std::max(page.top, headerBottom + 6);
        // On a page 842 high with a bottom margin of 72 and a footer 60 high, the footer starts at
        // 842 - 36 - 60 = 746, so the body ends at 740 instead of 770.
        const qreal bottom =
            layout.footer.isEmpty() ? page.height - page.bottom : std::min(page.height - page.bottom, footerTop - 6);
        content_ = QRectF(page.left, top, width, std::max(36.0, bottom - top));
        y_ = content_.top();
        // The first page exists without newPage(), so it is decorated here. content_ must be set
        // by now, since header and footer paragraphs take their left edge and width from it.
        decorate();
    }

    // The next block's leading height is worked out only for a paragraph marked to stay with it,
    // because that means laying the block out an extra time. The last block has nothing to stay
    // with.
    void body(const QList<WordBlock>& blocks) {
        for (int i = 0; i < blocks.size(); ++i) {
            const bool kept = blocks[i].kind == WordBlock::Kind::paragraph && blocks[i].paragraph.keepWithNext;
            block(blocks[i], kept && i + 1 < blocks.size() ? leadHeight(blocks[i + 1]) : 0);
        }
    }

private:
    void block(const WordBlock& block, qreal keep = 0) {
        switch (block.kind) {
        case WordBlock::Kind::paragraph: paragraph(block.paragraph, keep); break;
        case WordBlock::Kind::picture: picture(block.picture); break;
        case WordBlock::Kind::table: table(block.table); break;
        case WordBlock::Kind::pageBreak:
            // A break on a page with nothing in its body yet is dropped, so a break that follows
            // an automatic one leaves no blank page.
            if (y_ > content_.top()) newPage();
            break;
        }
    }

    // A heading is bold and takes the larger of its own size and the one for its level; the result
    // is then held between 4 and 96 points.
    QFont fontOf(const WordParagraph& paragraph) const {
        QFont font;
        font.setFamilies(families_);
        const double size =
            paragraph.heading > 0 ? std::max(paragraph.fontSize, word::headingSize(paragraph.heading)) : paragraph.fontSize;
        font.setPointSizeF(std::clamp(size, 4.0, 96.0));
        font.setBold(paragraph.bold || paragraph.heading > 0);
        return font;
    }

    // Lines wrapped at `width`, aligned within it; absolute sides, as a right-to-left layout would mirror them again.
    Lines linesOf(const WordParagraph& paragraph, qreal width) const {
        // QTextLayout starts a new line at a line separator, not at '\n'. One character replaces
        // one, so the positions of the spans stay right.
        QString text = paragraph.text;
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        // An empty paragraph still takes up the height of one line; the drawing code skips its
        // text.
        if (text.trimmed().isEmpty()) text = QStringLiteral(" ");
        // Measured against the writer, so lines break and stack as they will in the PDF, not as on
        // a screen.
        Lines lines{std::make_shared<QTextLayout>(text, fontOf(paragraph), &writer_)};
        QTextOption option(alignmentOf(paragraph) | Qt::AlignAbsolute);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(readsRightToLeft(paragraph) ? Qt::RightToLeft : Qt::LeftToRight);
        lines.layout->setTextOption(option);
        // Spans only add to the paragraph's font: one without bold inside a bold paragraph stays
        // bold.
        QList<QTextLayout::FormatRange> looks;
        for (const word::WordSpan& span : paragraph.spans) {
            QTextCharFormat look;
            if (span.bold) look.setFontWeight(QFont::Bold);
            if (span.italic) look.setFontItalic(true);
            if (span.underline) look.setFontUnderline(true);
            if (span.strike) look.setFontStrikeOut(true);
            if (!span.colour.isEmpty()) look.setForeground(QColor(QLatin1Char('#') + span.colour));
            looks.append({span.from, span.length, look});
        }
        lines.layout->setFormats(looks);
        lines.layout->beginLayout();
        const qreal indent = std::clamp(paragraph.indent, 0.0, width * 0.8);
        for (QTextLine line = lines.layout->createLine(); line.isValid(); line = lines.layout->createLine()) {
            line.setLineWidth(width - indent);
            // Lines are shorter by the indent. Left-to-right text moves right by it; right-to-left
            // text stays at 0, which leaves the indent free on the right.
            line.setPosition(QPointF(readsRightToLeft(paragraph) ? 0 : indent, lines.height));
            lines.height += line.height();
        }
        lines.layout->endLayout();
        return lines;
    }

    // Line `i` of `lines` with its top at `top`.
    void drawLine(const Lines& lines, int i, qreal left, qreal top) {
        // Text without a colour of its own is drawn with the painter's pen, which borders() may
        // have left in another colour.
        painter_.setPen(Qt::black);
        const QTextLine line = lines.layout->lineAt(i);
        // Lines know their place within the whole paragraph. Taking line.y() off lets one that lay
        // 240 points down be drawn at the top of the next page.
        line.draw(&painter_, QPointF(left, top - line.y()));
    }

    // Whole on one page when it fits on one; else line by line over as many pages as it needs.
    void paragraph(const WordParagraph& paragraph, qreal keep = 0) {
        const Lines lines = linesOf(paragraph, content_.width());
        if (paragraph.heading > 0 && y_ > content_.top()) y_ += kParagraphGap;
        // Asks for the whole paragraph at once, so it moves in one piece. Kept with a next block
        // whose start needs 14 points, a paragraph 100 high asks for 100 + 4 + 14 = 118.
        room(std::min(lines.height + (keep > 0 ? kParagraphGap + keep : 0), content_.height()));
        for (int i = 0; i < lines.count(); ++i) {
            // Opens a page between two lines only for a paragraph taller than the body; one that
            // fits already has its room.
            room(lines.lineHeight(i));
            if (!paragraph.text.trimmed().isEmpty()) drawLine(lines, i, content_.left(), y_);
            y_ += lines.lineHeight(i);
        }
        y_ += kParagraphGap;
    }

    QSizeF pictureSize(const WordPicture& picture, const QImage& image, const QSizeF& within) const {
        // A side without a given size is taken from the pixels at 96 to the inch, 0.75 point each:
        // 400 pixels become 300 points.
        QSizeF size(picture.width > 0 ? picture.width : image.width() * 0.75,
                    picture.height > 0 ? picture.height : image.height() * 0.75);
        // Shrinks in proportion and does not enlarge: 600 by 300 within 450 by 700 becomes 450 by
        // 225.
        if (size.width() > within.width() || size.height() > within.height()) size = size.scaled(within, Qt::KeepAspectRatio);
        return size;
    }

    // Kept to its size unless wider than the text area or taller than a page.
    void picture(const WordPicture& picture) {
        const QImage image = QImage::fromData(picture.bytes);
        // Bytes that Qt cannot read as an image take no space; leadHeight() and zoneHeight() count
        // them as nothing too.
        if (image.isNull()) return;
        const QSizeF size = pictureSize(picture, image, content_.size());
        room(size.height());
        const qreal spare = content_.width() - size.width();
        const qreal offset = picture.alignment == QLatin1String("right")    ? spare
                             : picture.alignment == QLatin1String("center") ? spare / 2
                                                                            : 0;
        draw(picture, image, QRectF(QPointF(content_.left() + offset, y_), size));
        y_ += size.height() + kParagraphGap;
    }

    // A picture with its own drawing routine is redrawn in its own units, scaled to the box.
    // Without one, or without a size to scale from, the decoded image is used. save() and
    // restore() keep the scale and clip from reaching what is drawn next.
    void draw(const WordPicture& picture, const QImage& image, const QRectF& box) {
        if (!picture.drawing || picture.width <= 0 || picture.height <= 0) {
            painter_.drawImage(box, image);
            return;
        }
        painter_.save();
        painter_.translate(box.topLeft());
        painter_.scale(box.width() / picture.width, box.height() / picture.height);
        painter_.setClipRect(QRectF(0, 0, picture.width, picture.height));
        picture.drawing(painter_);
        painter_.restore();
    }

    // The height the start of `block` needs on the page of a title kept with it.
    qreal leadHeight(const WordBlock& block) const {
        switch (block.kind) {
        case WordBlock::Kind::paragraph: {
            const Lines lines = linesOf(block.paragraph, content_.width());
            return lines.count() > 0 ? lines.lineHeight(0) : 0;
        }
        case WordBlock::Kind::picture: {
            const QImage image = QImage::fromData(block.picture.bytes);
            return image.isNull() ? 0 : pictureSize(block.picture, image, content_.size()).height();
        }
        case WordBlock::Kind::table: {
            const QList<qreal> columns = columnsOf(block.table);
            qreal height = 0;
            // The "<=" takes one row beyond the header: with one header row, rows 0 and 1 are
            // counted. table() asks for the same rows, so a title and the table's start stay
            // together.
            for (int r = 0; r < block.table.rows.size() && r <= block.table.headerRows; ++r)
                height += rowHeight(block.table, r, columns);
            return height;
        }
        case WordBlock::Kind::pageBreak: return 0;
        }
        return 0;
    }

    // The grid's column widths scaled to the text area; equal ones without a grid.
    QList<qreal> columnsOf(const WordTable& table) const {
        // The row with the most columns sets the count, spans included: cells spanning 2, 1 and 1
        // make 4.
        int count = 0;
        for (const auto& row : table.rows) {
            int cells = 0;
            for (const WordCell& cell : row) cells += cell.span;
            count = std::max(count, cells);
        }
        QList<qreal> widths(table.columnWidths.begin(), table.columnWidths.end());
        const qreal written = std::accumulate(widths.begin(), widths.end(), 0.0);
        // A grid that does not match the rows' column count, or adds up to nothing, gives way to
        // equal columns.
        if (widths.size() != count || written <= 0) widths = QList<qreal>(count, 1.0);
        const qreal total = std::accumulate(widths.begin(), widths.end(), 0.0);
        // Widths of 100, 200 and 100 on a text area of 500 grow by 500 / 400 to 125, 250 and 125.
        for (qreal& width : widths) width *= content_.width() / std::max(total, 1e-6);
        return widths;
    }

    // A cell's place across its spanned columns, from the start side, and its text's lines.
    struct CellLines {
        // Counted from the page's left edge, whichever side the table starts on.
        qreal left = 0;
        qreal width = 0;
        QList<Lines> paragraphs;
    };

    QList<CellLines> cellsOf(const WordTable& table, int r, const QList<qreal>& columns) const {
        QList<CellLines> cells;
        qreal offset = 0;
        int column = 0;
        for (const WordCell& cell : table.rows[r]) {
            qreal width = 0;
            // The second condition stops a span that would run past the last column.
            for (int i = 0; i < cell.span && column < columns.size(); ++i) width += columns[column++];
            // In a right-to-left table the first cell touches the right edge and the others follow
            // leftwards: with the edge at 523, an offset of 100 and a width of 80, the cell's left
            // is 343.
            CellLines laid{table.rightToLeft ? content_.right() - offset - width : content_.left() + offset, width, {}};
            for (const WordParagraph& paragraph : cell.paragraphs)
                laid.paragraphs << linesOf(paragraph, std::max(1.0, width - 2 * kCellPadding));
            cells << laid;
            offset += width;
        }
        return cells;
    }

    // The tallest cell decides. Paragraphs within a cell follow each other without a gap, just as
    // row() places them.
    qreal rowHeight(const WordTable& table, int r, const QList<qreal>& columns) const {
        qreal height = 0;
        for (const CellLines& cell : cellsOf(table, r, columns)) {
            qreal text = 0;
            for (const Lines& lines : cell.paragraphs) text += lines.height;
            height = std::max(height, text);
        }
        return height + 2 * kCellPadding;
    }

    void table(const WordTable& table) {
        const QList<qreal> columns = columnsOf(table);
        // The header rows start a page only with the first row under them.
        qreal lead = 0;
        for (int r = 0; r < table.rows.size() && r <= table.headerRows; ++r) lead += rowHeight(table, r, columns);
        room(std::min(lead, content_.height()));
        for (int r = 0; r < table.rows.size(); ++r) {
            // Noted before room(), so that a page opened by it can be told from the changed count.
            // The header is then repeated, but only above body rows, as a header row would
            // otherwise be drawn twice.
            const int page = pages_;
            room(std::min(rowHeight(table, r, columns), content_.height()));
            if (page != pages_ && r >= table.headerRows) headerRows(table, columns);
            row(table, r, columns);
        }
        y_ += kParagraphGap;
    }

    // Drawn without breaking, since row() calls this after each page it opens and a breaking
    // header would call back into itself.
    void headerRows(const WordTable& table, const QList<qreal>& columns) {
        for (int r = 0; r < table.headerRows && r < table.rows.size(); ++r) row(table, r, columns, false);
    }

    // The row in one piece when it fits; a row taller than the page's rest goes on over the next pages, each cell's
    // lines where they were cut, under the table's header again.
    void row(const WordTable& table, int r, const QList<qreal>& columns, bool mayBreak = true) {
        const QList<CellLines> cells = cellsOf(table, r, columns);
        // Each cell's next paragraph and line.
        QList<QPair<int, int>> next(cells.size(), {0, 0});
        // Each pass draws one piece of the row on one page, and next carries every cell's place
        // into the following pass.
        for (bool first = true;; first = false) {
            if (!first) {
                newPage();
                headerRows(table, columns);
            }
            const qreal space = content_.bottom() - y_ - 2 * kCellPadding;
            bool done = true;
            qreal pieceHeight = 0;
            // What each cell shows on this page: from its next line while the lines fit.
            QList<QList<std::tuple<int, int, qreal>>> shown(cells.size());
            for (int c = 0; c < cells.size(); ++c) {
                qreal used = 0;
                // References into next, so advancing them here is what the following pass starts
                // from.
                auto& [paragraph, line] = next[c];
                while (paragraph < cells[c].paragraphs.size()) {
                    const Lines& lines = cells[c].paragraphs[paragraph];
                    if (line >= lines.count()) {
                        ++paragraph, line = 0;
                        continue;
                    }
                    // With 30 points of space and lines of 12, two lines use 24; the third would
                    // reach 36 and waits for the next page.
                    const qreal height = lines.lineHeight(line);
                    // A fresh page takes at least one line of each cell, so the row always gets on.
                    if (mayBreak && used + height > space && (used > 0 || (first && y_ > content_.top()))) break;
                    shown[c].append({paragraph, line, used});
                    used += height;
                    ++line;
                }
                // One cell with lines left keeps the row going. Cells that are finished still get
                // their box on the following pages, so fills and borders run down the full row.
                if (paragraph < cells[c].paragraphs.size()) done = false;
                pieceHeight = std::max(pieceHeight, used);
            }
            pieceHeight += 2 * kCellPadding;
            for (int c = 0; c < cells.size(); ++c) {
                const QRectF box(cells[c].left, y_, cells[c].width, pieceHeight);
                const WordCell& cell = table.rows[r][c];
                // The fill goes first, or it would cover the cell's text.
                if (!cell.fill.isEmpty()) painter_.fillRect(box, QColor(QLatin1Char('#') + cell.fill));
                // top counts from the start of this piece, not of the cell, so continued lines
                // begin at the top of the new page's box.
                for (const auto& [paragraph, line, top] : shown[c]) {
                    const WordParagraph& written = cell.paragraphs[paragraph];
                    if (written.text.trimmed().isEmpty()) continue;
                    drawLine(cells[c].paragraphs[paragraph], line, box.left() + kCellPadding, box.top() + kCellPadding + top);
                }
                borders(cell, box, table.rightToLeft);
            }
            y_ += pieceHeight;
            if (done || !mayBreak) return;
        }
    }

    // Start and end follow the table's direction, so the start border is on the right in a
    // right-to-left table. Called for each piece of a row, which frames a cut row on every page it
    // covers.
    void borders(const WordCell& cell, const QRectF& box, bool rightToLeft) {
        const auto line = [this](const WordBorder& border, QPointF from, QPointF to) {
            if (!border.shown) return;
            painter_.setPen(QPen(QColor(QLatin1Char('#') + border.colour), border.width));
            painter_.drawLine(from, to);
        };
        line(cell.top, box.topLeft(), box.topRight());
        line(cell.bottom, box.bottomLeft(), box.bottomRight());
        line(rightToLeft ? cell.end : cell.start, box.topLeft(), box.bottomLeft());
        line(rightToLeft ? cell.start : cell.end, box.topRight(), box.bottomRight());
    }

    // A fresh page when `height` does not fit below; a block taller than a page starts at its top.
    void room(qreal height) {
        // At the top of the body a new page would offer no more space, so the piece is drawn even
        // if it is too tall.
        if (!paging_ || y_ + height <= content_.bottom() || y_ <= content_.top()) return;
        newPage();
    }

    // table() compares pages_ to notice that a page was opened. y_ must be set before decorate(),
    // which puts back the value it found.
    void newPage() {
        writer_.newPage();
        ++pages_;
        y_ = content_.top();
        decorate();
    }

    // The height of a header's or footer's blocks.
    qreal zoneHeight(const QList<WordBlock>& blocks, qreal width) const {
        // Counts paragraphs and pictures, the two kinds of block decorate() draws; the two must be
        // kept alike.
        qreal height = 0;
        for (const WordBlock& block : blocks) {
            if (block.kind == WordBlock::Kind::paragraph) height += linesOf(block.paragraph, width).height + kParagraphGap;
            if (block.kind == WordBlock::Kind::picture) {
                const QImage image = QImage::fromData(block.picture.bytes);
                if (!image.isNull())
                    height += pictureSize(block.picture, image, QSizeF(width, layout_.page.height / 4)).height() + kParagraphGap;
            }
        }
        return height;
    }

    // The watermark behind, then the header and footer of the page.
    void decorate() {
        watermark();
        // y_ belongs to the body. The zones move it for their own blocks, so it is put back at the
        // end.
        const qreal y = y_;
        // Header and footer blocks go through paragraph() and picture(), which ask for room. A
        // footer lies below the body, so with paging on it would open a page, which would decorate
        // again.
        paging_ = false;
        const auto zone = [this](const QList<WordBlock>& blocks, qreal top) {
            y_ = top;
            for (const WordBlock& block : blocks) {
                if (block.kind == WordBlock::Kind::paragraph) paragraph(block.paragraph);
                if (block.kind == WordBlock::Kind::picture) picture(block.picture);
            }
        };
        zone(layout_.header, headerTop_);
        // The same sum as footerTop in the constructor; the two must change together.
        zone(layout_.footer, layout_.page.height - std::min(36.0, layout_.page.bottom / 2) - footerHeight_);
        paging_ = true;
        y_ = y;
    }

    // Behind the page's content, across its middle at the document's angle.
    void watermark() {
        const auto& mark = layout_.watermark;
        if (mark.text.trimmed().isEmpty()) return;
        painter_.save();
        QFont font;
        font.setFamilies(families_);
        font.setBold(true);
        font.setPointSizeF(48);
        // Measured at 48 points and then scaled so that the text spans 60 percent of the page's
        // diagonal. On a page of 300 by 400 the diagonal is 500 and the aim 300: text 200 wide at
        // 48 points is set at 48 * 300 / 200 = 72.
        const qreal width = QFontMetricsF(font, &writer_).horizontalAdvance(mark.text);
        const qreal across = 0.6 * std::hypot(layout_.page.width, layout_.page.height);
        if (width > 0) font.setPointSizeF(std::clamp(48 * across / width, 12.0, 160.0));
        painter_.setFont(font);
        // Held at 0.05 or more, so a mark written with opacity 0 still shows faintly.
        painter_.setOpacity(std::clamp(mark.opacity, 0.05, 1.0));
        painter_.setPen(QColor(QLatin1Char('#') + mark.colour));
        // The origin moves to the page's middle before the rotation, so the mark turns about the
        // centre. The box lies evenly around that point and is twice the page's width, which
        // leaves room for long text.
        painter_.translate(layout_.page.width / 2, layout_.page.height / 2);
        painter_.rotate(mark.rotation);
        const QRectF box(-layout_.page.width, -layout_.page.height / 2, 2 * layout_.page.width, layout_.page.height);
        painter_.drawText(box, Qt::AlignCenter, mark.text);
        painter_.restore();
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    const WordLayout& layout_;
    // The body's rectangle, the same on every page once the constructor has set it.
    QRectF content_;
    qreal headerTop_ = 0;
    qreal footerHeight_ = 0;
    // Where the next piece's top goes, counted from the top of the page.
    qreal y_ = 0;
    // Pages opened after the first; only a change in it matters.
    int pages_ = 0;
    bool paging_ = true;
    QStringList families_;
};

}  // namespace

QByteArray wordLayoutPdf(const WordLayout& layout) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the painter and then the writer before bytes is returned, because
        // the PDF is completed only when painting ends.
        QPdfWriter writer(&buffer);
        // Points throughout, so the document's sizes are drawn as they are.
        writer.setResolution(72);
        const qreal width = std::clamp(layout.page.width, 72.0, 5000.0);
        const qreal height = std::clamp(layout.page.height, 72.0, 5000.0);
        // The size is given upright and the orientation turns it: a page of 842 by 595 becomes 595
        // by 842 in landscape.
        const QSizeF portrait(std::min(width, height), std::max(width, height));
        // An exact match keeps an unusual size from being taken for a nearby standard one. The
        // writer's margins are zero because LayoutWriter counts the document's own margins from
        // the page's edge.
        writer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                         width > height ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setCreator(QStringLiteral("nuvra_sandbox_server"));
        QPainter painter(&writer);
        LayoutWriter(writer, painter, layout).body(layout.blocks);
    }
    return bytes;
}

}  // namespace nuvra::sandbox::pdf
