/*
 * Draws a document's blocks from top to bottom onto PDF pages, with all sizes in points.
 * wordLayoutPdf sets up the page and hands the blocks to LayoutWriter one by one; they share the
 * cursor y_. Each block, or each row of a table, is measured first, then asks room() for space,
 * which may start a page and move y_, and only then is drawn and moves y_ on. Measuring and
 * drawing must use the same font, flags and width, or text would outgrow its box.
 */
#include "sandbox/reporting/word_layout_pdf.h"

#include "sandbox/reporting/report_fonts.h"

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

#include <algorithm>
#include <cmath>
#include <numeric>

namespace nuvra::sandbox::reporting {

namespace {

using word::WordBlock;
using word::WordBorder;
using word::WordCell;
using word::WordLayout;
using word::WordParagraph;
using word::WordPicture;
using word::WordTable;

// Added after a paragraph, a picture or a whole table, but not between table rows.
constexpr qreal kParagraphGap = 4;
constexpr qreal kCellPadding = 3;

// A single Arabic letter makes the whole paragraph right-to-left, even when the document did not
// mark it so.
bool readsRightToLeft(const WordParagraph& paragraph) {
    return paragraph.rightToLeft ||
           std::any_of(paragraph.text.begin(), paragraph.text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

// "left" and "right" are fixed sides, while "end" follows the reading direction. Any value not
// listed, an empty one included, falls to the start side: right for right-to-left text, left
// otherwise.
Qt::Alignment alignmentOf(const WordParagraph& paragraph) {
    const QString& jc = paragraph.alignment;
    if (jc == QLatin1String("center")) return Qt::AlignHCenter;
    if (jc == QLatin1String("both")) return Qt::AlignJustify;
    if (jc == QLatin1String("right")) return Qt::AlignRight;
    if (jc == QLatin1String("left")) return Qt::AlignLeft;
    if (jc == QLatin1String("end")) return readsRightToLeft(paragraph) ? Qt::AlignLeft : Qt::AlignRight;
    return readsRightToLeft(paragraph) ? Qt::AlignRight : Qt::AlignLeft;
}

class LayoutWriter {
public:
    LayoutWriter(QPdfWriter& writer, QPainter& painter, const WordLayout& layout)
        : writer_(writer), painter_(painter), layout_(layout) {
        const auto& page = layout.page;
        // The floor of 36 keeps a usable text area when the margins nearly fill the page: width
        // 100 with margins of 50 and 40 leaves 10, which is raised to 36.
        content_ = QRectF(page.left, page.top, std::max(36.0, page.width - page.left - page.right),
                          std::max(36.0, page.height - page.top - page.bottom));
        y_ = content_.top();
        // Must be set before watermark(), which builds its font from these families.
        families_ = reportFontFamilies();
        watermark();
    }

    void block(const WordBlock& block) {
        switch (block.kind) {
        case WordBlock::Kind::paragraph: paragraph(block.paragraph); break;
        case WordBlock::Kind::picture: picture(block.picture); break;
        case WordBlock::Kind::table: table(block.table); break;
        }
    }

private:
    QFont fontOf(const WordParagraph& paragraph) const {
        QFont font;
        font.setFamilies(families_);
        font.setPointSizeF(std::clamp(paragraph.fontSize, 4.0, 96.0));
        font.setBold(paragraph.bold);
        return font;
    }

    // Absolute sides: a right-to-left painter would mirror them again.
    int flagsOf(const WordParagraph& paragraph) const {
        return int(alignmentOf(paragraph)) | Qt::AlignAbsolute | Qt::TextWordWrap | Qt::AlignTop;
    }

    // The height `paragraph` takes at `width`.
    qreal heightOf(const WordParagraph& paragraph, qreal width) const {
        // A blank paragraph still takes the height of one line, so empty lines in the document
        // keep their space.
        if (paragraph.text.trimmed().isEmpty()) return QFontMetricsF(fontOf(paragraph), &writer_).height();
        painter_.setFont(fontOf(paragraph));
        // The box is practically endless downwards, so only the width limits the text and the
        // result is its full wrapped height. The font must be set on the painter first, since
        // boundingRect measures with the current one.
        return painter_.boundingRect(QRectF(0, 0, width, 1e6), flagsOf(paragraph), paragraph.text).height();
    }

    void drawText(const WordParagraph& paragraph, const QRectF& box) {
        if (paragraph.text.trimmed().isEmpty()) return;
        painter_.setFont(fontOf(paragraph));
        painter_.setPen(Qt::black);
        painter_.setLayoutDirection(readsRightToLeft(paragraph) ? Qt::RightToLeft : Qt::LeftToRight);
        painter_.drawText(box, flagsOf(paragraph), paragraph.text);
    }

    void paragraph(const WordParagraph& paragraph) {
        const qreal height = heightOf(paragraph, content_.width());
        // Has to come before the box is built, because it may reset y_ to the top of a new page.
        room(height);
        drawText(paragraph, QRectF(content_.left(), y_, content_.width(), height));
        y_ += height + kParagraphGap;
    }

    // Kept to its size unless wider than the text area or taller than a page.
    void picture(const WordPicture& picture) {
        const QImage image = QImage::fromData(picture.bytes);
        // Bytes that cannot be decoded as an image are skipped and take up no space.
        if (image.isNull()) return;
        // Each side without a given size falls back on its own to the pixel count times 0.75, so
        // 400 pixels become 300 points.
        QSizeF size(picture.width > 0 ? picture.width : image.width() * 0.75,
                    picture.height > 0 ? picture.height : image.height() * 0.75);
        // Shrinks both sides by one factor: 900 by 600 in a text area of 450 by 700 becomes 450 by
        // 300.
        if (size.width() > content_.width() || size.height() > content_.height())
            size = size.scaled(content_.size(), Qt::KeepAspectRatio);
        room(size.height());
        painter_.drawImage(QRectF(QPointF(content_.left(), y_), size), image);
        y_ += size.height() + kParagraphGap;
    }

    // The grid's column widths scaled to the text area; equal ones without a grid.
    QList<qreal> columnsOf(const WordTable& table) const {
        // The table has as many columns as its widest row, counting a cell once for each column it
        // spans.
        int count = 0;
        for (const auto& row : table.rows) {
            int cells = 0;
            for (const WordCell& cell : row) cells += cell.span;
            count = std::max(count, cells);
        }
        QList<qreal> widths(table.columnWidths.begin(), table.columnWidths.end());
        const qreal written = std::accumulate(widths.begin(), widths.end(), 0.0);
        // The grid counts only if it has one width per column and a positive sum. Widths 100 and
        // 300 in a text area of 480 are scaled by 1.2 to 120 and 360; the equal widths used
        // otherwise also keep the total above zero for the division.
        if (widths.size() != count || written <= 0) widths = QList<qreal>(count, 1.0);
        const qreal total = std::accumulate(widths.begin(), widths.end(), 0.0);
        for (qreal& width : widths) width *= content_.width() / total;
        return widths;
    }

    void table(const WordTable& table) {
        const QList<qreal> columns = columnsOf(table);
        for (const auto& row : table.rows) {
            // Each cell's box across its spanned columns, from the start side.
            QList<QRectF> boxes;
            qreal offset = 0;
            int column = 0;
            qreal height = 0;
            for (const WordCell& cell : row) {
                qreal width = 0;
                for (int i = 0; i < cell.span && column < columns.size(); ++i) width += columns[column++];
                // In a right-to-left table the first cell ends at the right edge: with a text area
                // from 50 to 530, a first cell 120 wide starts at 410.
                const qreal left = table.rightToLeft ? content_.right() - offset - width : content_.left() + offset;
                boxes.append(QRectF(left, 0, width, 0));
                offset += width;
                qreal text = 0;
                for (const WordParagraph& paragraph : cell.paragraphs)
                    text += heightOf(paragraph, std::max(1.0, width - 2 * kCellPadding));
                // The tallest cell sets the height of the whole row.
                height = std::max(height, text + 2 * kCellPadding);
            }
            // Room is asked for a whole row, so a table breaks between rows. The boxes have no
            // vertical position until now, since this call decides the page.
            room(height);
            for (int i = 0; i < row.size(); ++i) {
                QRectF box = boxes[i];
                // setTop moves only the top edge and so changes the height; setHeight must follow
                // it to put the bottom edge right.
                box.setTop(y_);
                box.setHeight(height);
                cellAt(row[i], box, table.rightToLeft);
            }
            y_ += height;
        }
        y_ += kParagraphGap;
    }

    void cellAt(const WordCell& cell, const QRectF& box, bool rightToLeft) {
        // Fill first, then text, then borders, so that the fill covers neither of the others.
        if (!cell.fill.isEmpty()) painter_.fillRect(box, QColor(QLatin1Char('#') + cell.fill));
        qreal y = box.top() + kCellPadding;
        for (const WordParagraph& paragraph : cell.paragraphs) {
            const qreal width = std::max(1.0, box.width() - 2 * kCellPadding);
            const qreal height = heightOf(paragraph, width);
            drawText(paragraph, QRectF(box.left() + kCellPadding, y, width, height));
            y += height;
        }
        const auto line = [this](const WordBorder& border, QPointF from, QPointF to) {
            if (!border.shown) return;
            painter_.setPen(QPen(QColor(QLatin1Char('#') + border.colour), border.width));
            painter_.drawLine(from, to);
        };
        line(cell.top, box.topLeft(), box.topRight());
        line(cell.bottom, box.bottomLeft(), box.bottomRight());
        // The box has physical sides while the cell has a start and an end, so the two are swapped
        // in a right-to-left table.
        line(rightToLeft ? cell.end : cell.start, box.topLeft(), box.bottomLeft());
        line(rightToLeft ? cell.start : cell.end, box.topRight(), box.bottomRight());
    }

    // A fresh page when `height` does not fit below; a block taller than a page starts at its top.
    void room(qreal height) {
        // With the bottom at 700 and y_ at 650, a height of 50 still fits and 60 starts a page.
        // Without the second test, a block too tall for any page would leave an empty page before
        // it.
        if (y_ + height <= content_.bottom() || y_ <= content_.top()) return;
        writer_.newPage();
        y_ = content_.top();
        watermark();
    }

    // Behind the page's content, across its middle at the document's angle.
    void watermark() {
        const auto& mark = layout_.watermark;
        if (mark.text.trimmed().isEmpty()) return;
        // Font, pen, opacity and the turned coordinates must not carry over to the content drawn
        // next.
        painter_.save();
        QFont font;
        font.setFamilies(families_);
        font.setBold(true);
        font.setPointSizeF(48);
        // Measured at 48 points, then scaled so the text spans 0.6 of the page's diagonal. On a
        // page of 300 by 400 the diagonal is 500 and the target 300, so text measuring 150 gets 96
        // points.
        const qreal width = QFontMetricsF(font, &writer_).horizontalAdvance(mark.text);
        const qreal across = 0.6 * std::hypot(layout_.page.width, layout_.page.height);
        if (width > 0) font.setPointSizeF(std::clamp(48 * across / width, 12.0, 160.0));
        painter_.setFont(font);
        painter_.setOpacity(std::clamp(mark.opacity, 0.05, 1.0));
        painter_.setPen(QColor(QLatin1Char('#') + mark.colour));
        // The origin moves to the page's middle before the rotation, so the text turns around that
        // point; the box below is centred on it.
        painter_.translate(layout_.page.width / 2, layout_.page.height / 2);
        painter_.rotate(mark.rotation);
        const QRectF box(-layout_.page.width, -layout_.page.height / 2, 2 * layout_.page.width, layout_.page.height);
        painter_.drawText(box, Qt::AlignCenter, mark.text);
        painter_.restore();
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    const WordLayout& layout_;
    QRectF content_;
    qreal y_ = 0;
    QStringList families_;
};

}  // namespace

QByteArray wordLayoutPdf(const WordLayout& layout) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the painter and then the writer, which completes the PDF in the
        // buffer before bytes is returned.
        QPdfWriter writer(&buffer);
        // Points throughout, so the document's sizes are drawn as they are.
        writer.setResolution(72);
        const qreal width = std::clamp(layout.page.width, 72.0, 5000.0);
        const qreal height = std::clamp(layout.page.height, 72.0, 5000.0);
        // The page size is given upright and the orientation turns it: 800 by 600 becomes 600 by
        // 800 in landscape. ExactMatch keeps it from snapping to a standard size close by.
        const QSizeF portrait(std::min(width, height), std::max(width, height));
        // No margins here, because content_ already leaves them out and would otherwise be shifted
        // by them a second time.
        writer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                         width > height ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setCreator(QStringLiteral("nuvra_sandbox_server"));
        QPainter painter(&writer);
        LayoutWriter pages(writer, painter, layout);
        for (const WordBlock& block : layout.blocks) pages.block(block);
    }
    return bytes;
}

}  // namespace nuvra::sandbox::reporting
