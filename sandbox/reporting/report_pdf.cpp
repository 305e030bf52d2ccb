#include "sandbox/reporting/report_pdf.h"

#include "platform/identifications/codecs/code_painters.h"
#include "platform/identifications/codecs/qr_matrix_generator.h"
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
#include <QPolygonF>
#include <QTextOption>

#include <algorithm>
#include <cmath>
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
constexpr qreal kChartHeight = 150;

const QList<QColor>& chartColours() {
    static const QList<QColor> colours{QColor(0x2e, 0x6b, 0xc6), QColor(0xe0, 0x7a, 0x1f), QColor(0x3a, 0x9e, 0x5c),
                                       QColor(0xc6, 0x2e, 0x4a), QColor(0x7b, 0x4f, 0xb8), QColor(0x1f, 0xa3, 0xb0),
                                       QColor(0xb8, 0x9a, 0x1f), QColor(0x6d, 0x6d, 0x6d)};
    return colours;
}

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

    // The chart as its type: a line, a pie (a donut too) or bars for any other.
    void chart(const ReportSection& section) {
        if (section.chartType == QLatin1String("LINE"))
            line(section.points);
        else if (section.chartType == QLatin1String("PIE") || section.chartType == QLatin1String("DONUT"))
            pie(section.points);
        else
            bars(section.points);
    }

    qreal y() const { return y_; }

    // The values joined left to right over the chart's width, each marked with a dot.
    void line(const QList<QPair<QString, double>>& points) {
        room(kChartHeight + kRowHeight);
        const auto [low, high] = range(points);
        const QRectF plot(kMargin + 24, y_ + 6, width_ - 48, kChartHeight - 12);
        painter_.setPen(QPen(Qt::gray, 0.6));
        painter_.drawLine(plot.bottomLeft(), plot.bottomRight());
        painter_.drawLine(plot.bottomLeft(), plot.topLeft());
        const qreal step = points.size() > 1 ? plot.width() / (points.size() - 1) : 0;
        QPolygonF path;
        for (int i = 0; i < points.size(); ++i) {
            // Right to left, the first category stands at the right.
            const qreal offset = points.size() > 1 ? i * step : plot.width() / 2;
            const qreal px = rtl_ ? plot.right() - offset : plot.left() + offset;
            const qreal share = high > low ? (points[i].second - low) / (high - low) : 0.5;
            path << QPointF(px, plot.bottom() - share * plot.height());
        }
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.setPen(QPen(chartColours().first(), 2));
        painter_.drawPolyline(path);
        painter_.setBrush(chartColours().first());
        for (const QPointF& point : path) painter_.drawEllipse(point, 3, 3);
        painter_.setBrush(Qt::NoBrush);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setPen(Qt::black);
        setFont(8, false);
        for (int i = 0; i < points.size(); ++i) {
            const QRectF label(path[i].x() - 60, plot.bottom() + 2, 120, kRowHeight);
            painter_.drawText(label, points[i].first, QTextOption(Qt::AlignHCenter | Qt::AlignTop));
        }
        y_ += kChartHeight + kRowHeight;
    }

    // One slice per category, its share of the total, with a legend beside it.
    void pie(const QList<QPair<QString, double>>& points) {
        double total = 0;
        for (const auto& point : points) total += std::max(0.0, point.second);
        const qreal size = kChartHeight - 10;
        room(std::max(kChartHeight, points.size() * kRowHeight));
        const QRectF disc(x(0, size), y_ + 5, size, size);
        painter_.setPen(QPen(Qt::white, 1));
        // Clockwise from twelve o'clock, in sixteenths of a degree; the last slice closes the disc.
        constexpr int kFull = 360 * 16;
        int consumed = 0;
        for (int i = 0; i < points.size(); ++i) {
            const double share = total > 0 ? std::max(0.0, points[i].second) / total : 1.0 / points.size();
            const int span = i + 1 == points.size() ? kFull - consumed : int(std::lround(share * kFull));
            painter_.setBrush(chartColours()[i % chartColours().size()]);
            painter_.drawPie(disc, 90 * 16 - consumed, -span);
            consumed += span;
        }
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(Qt::black);
        setFont(9, false);
        QTextOption option(alignment() | Qt::AlignVCenter);
        option.setTextDirection(rtl_ ? Qt::RightToLeft : Qt::LeftToRight);
        for (int i = 0; i < points.size(); ++i) {
            const qreal rowY = y_ + 5 + i * kRowHeight;
            painter_.fillRect(QRectF(x(size + 16, 10), rowY + 4, 10, 10), chartColours()[i % chartColours().size()]);
            painter_.drawText(QRectF(x(size + 32, width_ - size - 32), rowY, width_ - size - 32, kRowHeight),
                              points[i].first + QStringLiteral(": ") + QString::number(points[i].second), option);
        }
        y_ += std::max(kChartHeight, points.size() * kRowHeight);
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
    static std::pair<double, double> range(const QList<QPair<QString, double>>& points) {
        double low = 0, high = 0;
        for (const auto& point : points) {
            low = std::min(low, point.second);
            high = std::max(high, point.second);
        }
        return {low, high};
    }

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
                writer.chart(section);
            break;
        }
        writer.gap(10);
    }
}

QImage chartPicture(const ReportSection& section, bool rightToLeft) {
    // Drawn on a page as wide as the PDF's, then cut to the chart itself.
    const QSize page(595, int(2 * kMargin + std::max(kChartHeight + kRowHeight, section.points.size() * kRowHeight)));
    QImage image(page, QImage::Format_RGB32);
    image.fill(Qt::white);
    qreal bottom = 0;
    {
        QPainter painter(&image);
        const std::function<void()> noPages = [] {};
        PageWriter writer(painter, page, noPages, rightToLeft);
        writer.chart(section);
        bottom = writer.y();
    }
    return image.copy(QRect(int(kMargin) - 8, int(kMargin) - 4, page.width() - 2 * int(kMargin) + 16, int(bottom - kMargin) + 8));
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
