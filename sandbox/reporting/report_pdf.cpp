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
#include <numbers>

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
const QColor kGridColour(0xc8, 0xc8, 0xc8);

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

    // The chart as its type (a line, a pie or a donut, bars for any other) in the style its options ask.
    void chart(const ReportSection& section) {
        const ReportChartStyle style = styleOf(section);
        if (!style.subtitle.isEmpty()) text(style.subtitle, 9, false, 12);
        // A chart longer than a page (bars of many rows) starts where it is and goes on over the pages.
        room(std::min(chartHeight(section, style), height_ - 2 * kMargin));
        if (section.chartType == QLatin1String("LINE"))
            line(section, style);
        else if (circular(section))
            pie(section.points, style);
        else
            bars(section, style);
    }

    // The section's options; a line or bars without a series name have no legend to show.
    static ReportChartStyle styleOf(const ReportSection& section) {
        ReportChartStyle style = ReportChartStyle::of(section.chartOptions);
        if (section.seriesName.isEmpty() && !circular(section)) style.legend = false;
        return style;
    }

    static bool circular(const ReportSection& section) {
        return section.chartType == QLatin1String("PIE") || section.chartType == QLatin1String("DONUT");
    }

    // The height the chart takes below its subtitle.
    static qreal chartHeight(const ReportSection& section, const ReportChartStyle& style) {
        const qreal legend = style.legend ? kRowHeight : 0;
        if (section.chartType == QLatin1String("LINE"))
            return legend + kChartHeight + kRowHeight + (style.xTitle.isEmpty() ? 0 : kRowHeight);
        if (circular(section)) return std::max(kChartHeight, section.points.size() * kRowHeight);
        const bool titled = !style.xTitle.isEmpty() || !style.yTitle.isEmpty();
        return legend + (titled ? kRowHeight : 0) + section.points.size() * kRowHeight;
    }

    qreal y() const { return y_; }

private:
    // One row per category, its bar's length its share of the largest value.
    void bars(const ReportSection& section, const ReportChartStyle& style) {
        if (style.legend) legendRow(section.seriesName, style.colour(0));
        double top = 0;
        for (const auto& point : section.points) top = std::max(top, point.second);
        const qreal labelWidth = width_ * 0.3;
        const qreal barSpan = width_ - labelWidth - 56;
        if (!style.xTitle.isEmpty() || !style.yTitle.isEmpty()) {
            setFont(8, true);
            painter_.drawText(QRectF(x(0, labelWidth), y_, labelWidth, kRowHeight), style.xTitle, lineOption());
            painter_.drawText(QRectF(x(labelWidth + 4, barSpan), y_, barSpan, kRowHeight), style.yTitle,
                              QTextOption(Qt::AlignHCenter | Qt::AlignVCenter));
            y_ += kRowHeight;
        }
        for (const auto& [category, value] : section.points) {
            room(kRowHeight);
            setFont(9, false);
            painter_.drawText(QRectF(x(0, labelWidth), y_, labelWidth, kRowHeight), category, lineOption());
            if (style.grid) {
                painter_.setPen(QPen(kGridColour, 0.6));
                for (const qreal share : {0.25, 0.5, 0.75}) {
                    const qreal gridX = x(labelWidth + 4 + barSpan * share, 0);
                    painter_.drawLine(QPointF(gridX, y_), QPointF(gridX, y_ + kRowHeight));
                }
                painter_.setPen(Qt::black);
            }
            const qreal barWidth = top > 0 ? barSpan * (std::max(0.0, value) / top) : 0;
            painter_.fillRect(QRectF(x(labelWidth + 4, barWidth), y_ + 3, barWidth, kRowHeight - 6), style.colour(0));
            if (style.values)
                painter_.drawText(QRectF(x(labelWidth + 8 + barWidth, 48), y_, 48, kRowHeight), style.number(value),
                                  QTextOption(alignment() | Qt::AlignVCenter));
            y_ += kRowHeight;
        }
    }

    // The values joined left to right over the chart's width, each marked with a dot.
    void line(const ReportSection& section, const ReportChartStyle& style) {
        const ChartPoints& points = section.points;
        if (style.legend) legendRow(section.seriesName, style.colour(0));
        const auto [low, high] = range(points);
        const qreal axisRoom = style.yTitle.isEmpty() ? 40 : 54;
        const QRectF plot(kMargin + axisRoom, y_ + 10, width_ - axisRoom - 12, kChartHeight - 16);
        setFont(8, false);
        if (style.grid) {
            painter_.setPen(QPen(kGridColour, 0.6));
            for (const qreal share : {0.25, 0.5, 0.75})
                painter_.drawLine(QPointF(plot.left(), plot.bottom() - plot.height() * share),
                                  QPointF(plot.right(), plot.bottom() - plot.height() * share));
        }
        painter_.setPen(QPen(Qt::gray, 0.6));
        painter_.drawLine(plot.bottomLeft(), plot.bottomRight());
        painter_.drawLine(plot.bottomLeft(), plot.topLeft());
        painter_.setPen(Qt::black);
        const QTextOption atAxis(Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute);
        painter_.drawText(QRectF(plot.left() - 40, plot.top() - 6, 36, 12), style.number(high), atAxis);
        painter_.drawText(QRectF(plot.left() - 40, plot.bottom() - 6, 36, 12), style.number(low), atAxis);
        if (!style.yTitle.isEmpty()) {
            painter_.save();
            painter_.translate(kMargin + 6, plot.center().y());
            painter_.rotate(-90);
            painter_.drawText(QRectF(-plot.height() / 2, -6, plot.height(), 12), style.yTitle, QTextOption(Qt::AlignCenter));
            painter_.restore();
        }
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
        painter_.setPen(QPen(style.colour(0), 2));
        painter_.drawPolyline(path);
        painter_.setBrush(style.colour(0));
        for (const QPointF& point : path) painter_.drawEllipse(point, 3, 3);
        painter_.setBrush(Qt::NoBrush);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setPen(Qt::black);
        for (int i = 0; i < points.size(); ++i) {
            const QRectF label(path[i].x() - 60, plot.bottom() + 2, 120, kRowHeight);
            painter_.drawText(label, points[i].first, QTextOption(Qt::AlignHCenter | Qt::AlignTop));
            if (style.values)
                painter_.drawText(QRectF(path[i].x() - 40, path[i].y() - 16, 80, 12), style.number(points[i].second),
                                  QTextOption(Qt::AlignHCenter | Qt::AlignBottom));
        }
        y_ += kChartHeight + kRowHeight;
        if (!style.xTitle.isEmpty()) {
            painter_.drawText(QRectF(plot.left(), y_, plot.width(), kRowHeight), style.xTitle, QTextOption(Qt::AlignHCenter));
            y_ += kRowHeight;
        }
    }

    // One slice per category, its share of the total; the legend beside it names them.
    void pie(const ChartPoints& points, const ReportChartStyle& style) {
        double total = 0;
        for (const auto& point : points) total += std::max(0.0, point.second);
        const qreal size = kChartHeight - 10;
        const QRectF disc(x(0, size), y_ + 5, size, size);
        painter_.setPen(QPen(Qt::white, 1));
        // Clockwise from twelve o'clock, in sixteenths of a degree; the last slice closes the disc.
        constexpr int kFull = 360 * 16;
        int consumed = 0;
        setFont(8, false);
        for (int i = 0; i < points.size(); ++i) {
            const double share = total > 0 ? std::max(0.0, points[i].second) / total : 1.0 / points.size();
            const int span = i + 1 == points.size() ? kFull - consumed : int(std::lround(share * kFull));
            painter_.setPen(QPen(Qt::white, 1));
            painter_.setBrush(style.colour(i));
            painter_.drawPie(disc, 90 * 16 - consumed, -span);
            if (style.values && !style.legend) {
                // Without a legend the value stands on its slice.
                const double middle = (90.0 - (consumed + span / 2.0) / 16.0) * std::numbers::pi / 180.0;
                const QPointF at = disc.center() + QPointF(std::cos(middle), -std::sin(middle)) * size * 0.32;
                painter_.setPen(Qt::black);
                painter_.drawText(QRectF(at.x() - 30, at.y() - 7, 60, 14), style.number(points[i].second),
                                  QTextOption(Qt::AlignCenter));
            }
            consumed += span;
        }
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(Qt::black);
        if (style.legend) {
            setFont(9, false);
            for (int i = 0; i < points.size(); ++i) {
                const qreal rowY = y_ + 5 + i * kRowHeight;
                painter_.fillRect(QRectF(x(size + 16, 10), rowY + 4, 10, 10), style.colour(i));
                const QString entry =
                    style.values ? points[i].first + QStringLiteral(": ") + style.number(points[i].second) : points[i].first;
                painter_.drawText(QRectF(x(size + 32, width_ - size - 32), rowY, width_ - size - 32, kRowHeight), entry,
                                  lineOption());
            }
        }
        y_ += std::max(kChartHeight, points.size() * kRowHeight);
    }

    // A swatch and the series' name, at the reading start.
    void legendRow(const QString& name, const QColor& colour) {
        painter_.fillRect(QRectF(x(12, 10), y_ + 4, 10, 10), colour);
        setFont(9, false);
        painter_.drawText(QRectF(x(28, width_ - 28), y_, width_ - 28, kRowHeight), name, lineOption());
        y_ += kRowHeight;
    }

    QTextOption lineOption() const {
        QTextOption option(alignment() | Qt::AlignVCenter);
        option.setTextDirection(rtl_ ? Qt::RightToLeft : Qt::LeftToRight);
        return option;
    }

public:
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
    const qreal height = PageWriter::chartHeight(section, PageWriter::styleOf(section)) + 2 * kRowHeight;
    const QSize page(595, int(2 * kMargin + height));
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
