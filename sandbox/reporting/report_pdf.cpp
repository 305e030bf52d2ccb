#include "sandbox/reporting/report_pdf.h"

#include "platform/identifications/codecs/code_painters.h"
#include "platform/identifications/codecs/qr_matrix_generator.h"
#include "sandbox/reporting/report_fonts.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <algorithm>
#include <functional>
#include <memory>

namespace nuvra::sandbox::reporting {

namespace {

// Points on an A4 page at 72 dots per inch.
constexpr int kResolution = 72;
constexpr qreal kMargin = 48;
constexpr qreal kRowHeight = 18;
constexpr int kMaxTableRows = 50;
// Large enough for a phone's camera at arm's length and for a page scan.
constexpr qreal kQrSize = 96;

class PageWriter {
public:
    PageWriter(QPainter& painter, const QSizeF& page, const std::function<void()>& newPage, bool rightToLeft)
        : painter_(painter), newPage_(newPage), rtl_(rightToLeft) {
        width_ = page.width() - 2 * kMargin;
        height_ = page.height();
        y_ = kMargin;
        font_.setFamilies(reportFontFamilies());
    }

    void text(const QString& line, qreal size, bool bold = false, qreal indent = 0) {
        setFont(size, bold);
        const qreal height = QFontMetricsF(font_, painter_.device()).height() * 1.2;
        room(height);
        QTextOption option(alignment());
        option.setTextDirection(rtl_ ? Qt::RightToLeft : Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        painter_.drawText(QRectF(x(indent, width_ - indent), y_, width_ - indent, height), line, option);
        y_ += height;
    }

    void table(const QStringList& header, const QList<QStringList>& rows) {
        const int columns = std::max<int>(1, std::max<int>(header.size(), rows.isEmpty() ? 0 : rows.first().size()));
        const qreal cellWidth = width_ / columns;
        if (!header.isEmpty()) row(header, cellWidth, true);
        for (int i = 0; i < rows.size() && i < kMaxTableRows; ++i) row(rows[i], cellWidth, false);
    }

    void bars(const QList<QPair<QString, double>>& points) {
        double top = 0;
        for (const auto& point : points) top = std::max(top, point.second);
        const qreal labelWidth = width_ * 0.3;
        for (const auto& [category, value] : points) {
            room(kRowHeight);
            setFont(9, false);
            QTextOption option(alignment() | Qt::AlignVCenter);
            option.setTextDirection(rtl_ ? Qt::RightToLeft : Qt::LeftToRight);
            painter_.drawText(QRectF(x(0, labelWidth), y_, labelWidth, kRowHeight), category, option);
            const qreal barWidth = top > 0 ? (width_ - labelWidth - 40) * (value / top) : 0;
            const qreal barX = x(labelWidth + 4, barWidth);
            painter_.fillRect(QRectF(barX, y_ + 3, barWidth, kRowHeight - 6), QColor(0x2e, 0x6b, 0xc6));
            painter_.drawText(QRectF(x(labelWidth + 8 + barWidth, 32), y_, 32, kRowHeight), QString::number(value),
                              QTextOption(alignment() | Qt::AlignVCenter));
            y_ += kRowHeight;
        }
    }

    // A QR code of `text` at the reading start; a text no symbol holds is left out.
    void qr(const QString& text, qreal size) {
        std::shared_ptr<const identifications::QrMatrix> matrix;
        try {
            matrix = std::make_shared<const identifications::QrMatrix>(identifications::generateQrMatrix(text.toUtf8()));
        } catch (const identifications::QrGenerationError&) {
            return;
        }
        room(size);
        identifications::QrPainter(matrix).paint(painter_, QRectF(x(12, size), y_, size, size));
        y_ += size;
    }

    void gap(qreal points) { y_ += points; }

private:
    // Absolute: with a right-to-left text direction Qt would mirror a plain AlignRight.
    Qt::Alignment alignment() const { return (rtl_ ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute; }

    // The left edge of a span that starts `offset` from the reading start.
    qreal x(qreal offset, qreal span) const { return rtl_ ? kMargin + width_ - offset - span : kMargin + offset; }

    void setFont(qreal size, bool bold) {
        font_.setPointSizeF(size);
        font_.setBold(bold);
        painter_.setFont(font_);
    }

    void room(qreal height) {
        if (y_ + height <= height_ - kMargin) return;
        newPage_();
        y_ = kMargin;
    }

    void row(const QStringList& cells, qreal cellWidth, bool bold) {
        room(kRowHeight);
        setFont(9, bold);
        for (int i = 0; i < cells.size(); ++i) {
            const QRectF cell(x(i * cellWidth, cellWidth), y_, cellWidth, kRowHeight);
            painter_.drawRect(cell);
            QTextOption option(alignment() | Qt::AlignVCenter);
            option.setTextDirection(rtl_ ? Qt::RightToLeft : Qt::LeftToRight);
            painter_.drawText(cell.adjusted(4, 0, -4, 0), cells[i], option);
        }
        y_ += kRowHeight;
    }

    QPainter& painter_;
    const std::function<void()>& newPage_;
    bool rtl_;
    QFont font_;
    qreal width_ = 0;
    qreal height_ = 0;
    qreal y_ = 0;
};

}  // namespace

void drawReport(QPainter& painter, const QSizeF& page, const ReportDocument& document, const std::function<void()>& newPage) {
    PageWriter writer(painter, page, newPage, document.rightToLeft);
    writer.text(document.title, 18, true);
    writer.text(document.periodLine, 10);
    writer.gap(8);
    for (const ReportSection& section : document.sections) {
        writer.text(section.title, 12, true);
        switch (section.kind) {
        case ReportSection::Kind::values:
            for (const QString& line : section.lines) writer.text(line, 10, false, 12);
            if (!section.qrCode.isEmpty()) writer.qr(section.qrCode, kQrSize);
            break;
        case ReportSection::Kind::card:
            for (const QString& line : section.lines) writer.text(line, 22, true, 12);
            break;
        case ReportSection::Kind::table:
            if (section.rows.isEmpty())
                writer.text(document.emptyText, 10, false, 12);
            else
                writer.table(section.header, section.rows);
            break;
        case ReportSection::Kind::chart:
            if (section.points.isEmpty())
                writer.text(document.emptyText, 10, false, 12);
            else
                writer.bars(section.points);
            break;
        }
        writer.gap(10);
    }
}

QByteArray reportPdf(const ReportDocument& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("nuvra_sandbox_server"));
        QPainter painter(&writer);
        drawReport(painter, writer.pageLayout().paintRectPoints().size(), document, [&writer] { writer.newPage(); });
    }
    return bytes;
}

}  // namespace nuvra::sandbox::reporting
