/*
 * Draws a report document as an A4 PDF, and single charts as pictures, through the same page
 * writer. The writer walks down the page with one cursor: a block asks room() for its height,
 * which turns the page when the block does not fit, then draws and moves the cursor past itself.
 * Chart heights are worked out before drawing, so the measuring methods must agree with the
 * drawing ones; a change to one needs the matching change in the other. The PDF passes a callback
 * that starts a real page, while the picture functions pass one that does nothing.
 */
#include "sandbox/reporting/report_pdf.h"

#include "platform/identifications/codecs/code_painters.h"
#include "platform/identifications/codecs/qr_matrix_generator.h"
#include "sandbox/pdf/report_fonts.h"
#include "sandbox/reporting/report_chart_shapes.h"
#include "sandbox/reporting/report_chart_style.h"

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
// The writer keeps this margin itself on all four sides; reportPdf sets the PDF's own margins to
// zero so that they do not add up.
constexpr qreal kMargin = 48;
constexpr qreal kRowHeight = 18;
// Large enough for a phone's camera at arm's length and for a page scan.
constexpr qreal kQrSize = 96;
// The fixed height of a line plot or a pie. Category labels and the horizontal axis title of a
// line come on top of it, and bars do not use it, as they grow with their rows.
constexpr qreal kChartHeight = 150;
constexpr qreal kSectionTitleSize = 12;
const QColor kGridColour(0xc8, 0xc8, 0xc8);
// Where a chart's picture is cut from the page it is drawn on.
constexpr int kPictureLeft = 8;
constexpr int kPictureTop = int(kMargin) - 4;

// Lays blocks out from top to bottom. y_ is the top of the next free stretch, and a drawing method
// leaves it just below what it drew. Positions across the page are given from the reading start
// and turned into page coordinates by at() and x(), so most drawing code needs no branch for
// right-to-left text.
class PageWriter {
public:
    // The callback is held by reference and must outlive the writer, which is why the picture
    // functions name theirs as a local instead of passing a lambda directly.
    PageWriter(QPainter& painter, const QSizeF& page, const std::function<void()>& newPage, bool rightToLeft)
        : painter_(painter), newPage_(newPage), rtl_(rightToLeft) {
        // On a page 595 points wide this leaves 595 - 96 = 499 points for content.
        width_ = page.width() - 2 * kMargin;
        height_ = page.height();
        y_ = kMargin;
        font_.setFamilies(pdf::reportFontFamilies());
    }

    // The height a line of text takes at that size.
    qreal textHeight(qreal size, bool bold) {
        // Measuring changes the painter's font too. text() relies on that and draws without
        // setting the font again; code that measures one size and draws another must call setFont
        // in between.
        setFont(size, bold);
        return QFontMetricsF(font_, painter_.device()).height() * 1.2;
    }

    void text(const QString& line, qreal size, bool bold = false, qreal indent = 0) {
        const qreal height = textHeight(size, bold);
        room(height);
        QTextOption option(alignment());
        option.setTextDirection(rtl_ ? Qt::RightToLeft : Qt::LeftToRight);
        // A line is never broken, so one call takes one line's height, and the room asked for
        // above is exact.
        option.setWrapMode(QTextOption::NoWrap);
        painter_.drawText(QRectF(x(indent, width_ - indent), y_, width_ - indent, height), line, option);
        y_ += height;
    }

    void table(const QStringList& header, const QList<QStringList>& rows) {
        // The first row stands for the width of the table when it is longer than the header, so
        // later rows must not have more cells than that. The lower bound of 1 keeps the division
        // below from dividing by zero.
        const int columns = std::max<int>(1, std::max<int>(header.size(), rows.isEmpty() ? 0 : rows.first().size()));
        const qreal cellWidth = width_ / columns;
        // The header starts a page only with a row under it, and heads each page the table goes on to.
        if (!header.isEmpty()) room(2 * kRowHeight), row(header, cellWidth, true);
        for (const QStringList& cells : rows) {
            // room() does not tell whether it turned the page, so the page count is compared
            // around the call. The header then comes before the row that caused the turn.
            const int page = pages_;
            room(kRowHeight);
            if (page != pages_ && !header.isEmpty()) row(header, cellWidth, true);
            row(cells, cellWidth, false);
        }
    }

    // The chart as its type (a line, an area, a pie or a donut, bars for any other) in the style its options ask,
    // its legend at the side the options choose.
    void chart(const ReportSection& section) {
        // The order matters here: room for the whole chart first, then the subtitle, then legend
        // and plot. The line and pie methods never ask for room themselves and rely on this call.
        const ReportChartStyle style = ReportChartStyle::of(section.chartOptions);
        // The subtitle goes with its chart; a chart longer than a page (bars of many rows) starts where it is and goes
        // on over the pages.
        room(std::min(subtitleHeight(style) + chartHeight(section, style), height_ - 2 * kMargin));
        if (!style.subtitle.isEmpty()) text(style.subtitle, textSize(style), false, 12);
        const QList<LegendEntry> entries = legendEntries(section, style);
        // An empty side means no legend is drawn and no space is kept for it, as when the only
        // series has no name.
        const QString side = entries.isEmpty() ? QString() : style.legendPosition;
        const Span page{kMargin, width_};
        if (side == QLatin1String("LEFT") || side == QLatin1String("RIGHT")) {
            const bool left = side == QLatin1String("LEFT");
            const qreal column = legendColumnWidth(entries, style);
            // A pie keeps its legend beside the disc; a line or bars take the rest of the width.
            const qreal plotWidth = circular(section) ? std::min(pieSize() + 16, width_ - column) : width_ - column - 8;
            // A pie and its legend are narrower than the page, so right to left the pair is pushed
            // to the right margin as one group: 48 + 499 - 156 - 100 = 291 for a column of 100.
            const qreal groupLeft = circular(section) && rtl_ ? kMargin + width_ - plotWidth - column : kMargin;
            const Span plot{left ? groupLeft + column + (circular(section) ? 0 : 8) : groupLeft, plotWidth};
            const Span legend{left ? groupLeft : plot.left + plotWidth + (circular(section) ? 0 : 8), column};
            const qreal top = y_;
            const int startPage = pages_;
            // The legend is drawn before the plot because bars may turn the page, and nothing can
            // be added to a page once it is left. The cursor then goes back to the top so that
            // both start level.
            legendColumn(entries, style, legend);
            const qreal legendBottom = y_;
            y_ = top;
            plotOf(section, style, plot);
            // Bars that went on over the pages end below their legend already.
            if (pages_ == startPage) y_ = std::max(y_, legendBottom);
            return;
        }
        if (side == QLatin1String("TOP")) legendRows(entries, style, page);
        plotOf(section, style, page);
        if (side == QLatin1String("BOTTOM")) legendRows(entries, style, page);
    }

    // A chart's title of `titleSize` goes on to the next page with its chart when the chart would start there.
    void keepWithChart(const ReportSection& section, qreal titleSize) {
        // Measures title, subtitle and chart as one block, so the room() calls in text() and
        // chart() that follow find their space on the same page. The cap at a page's usable height
        // keeps a very long chart from leaving an empty page behind: at the top of a page the
        // capped height just fits.
        const ReportChartStyle style = ReportChartStyle::of(section.chartOptions);
        const qreal title = textHeight(titleSize, true) + subtitleHeight(style);
        room(std::min(title + chartHeight(section, style), height_ - 2 * kMargin));
    }

    qreal subtitleHeight(const ReportChartStyle& style) {
        return style.subtitle.isEmpty() ? 0 : textHeight(textSize(style), false);
    }

    static bool lined(const ReportSection& section) {
        return section.chartType == QLatin1String("LINE") || section.chartType == QLatin1String("AREA");
    }

    static bool circular(const ReportSection& section) {
        return section.chartType == QLatin1String("PIE") || section.chartType == QLatin1String("DONUT");
    }

    // The height the chart takes below its subtitle.
    qreal chartHeight(const ReportSection& section, const ReportChartStyle& style) {
        // Has to follow the same choices as chart(): the side of the legend, the width left for
        // the plot, and the way the legend wraps. A side legend stands next to the plot, so the
        // taller of the two counts; one above or below adds its rows.
        const QList<LegendEntry> entries = legendEntries(section, style);
        const QString side = entries.isEmpty() ? QString() : style.legendPosition;
        if (side == QLatin1String("LEFT") || side == QLatin1String("RIGHT")) {
            const qreal column = legendColumnWidth(entries, style);
            const qreal plotWidth = circular(section) ? pieSize() + 16 : width_ - column - 8;
            return std::max(plotHeight(section, style, plotWidth), entries.size() * lineHeight(style));
        }
        return plotHeight(section, style, width_) +
               (side.isEmpty() ? 0 : legendRowCount(entries, style, width_) * lineHeight(style));
    }

    qreal y() const { return y_; }

private:
    // A horizontal stretch of the page: its left edge and width.
    struct Span {
        qreal left;
        qreal width;
    };

    struct LegendEntry {
        QString name;
        QColor colour;
    };

    // A pie names its slices, a line or bars each named series.
    static QList<LegendEntry> legendEntries(const ReportSection& section, const ReportChartStyle& style) {
        // Colours go by the index of the category or series, as in the plots. A series without a
        // name is skipped but keeps its index, so with names "A", "" and "C" the last entry still
        // gets colour 2.
        QList<LegendEntry> entries;
        if (!style.legend) return entries;
        const ChartData& data = section.chart;
        if (circular(section)) {
            for (int i = 0; i < data.categories.size(); ++i)
                entries << LegendEntry{style.values ? data.categories[i] + QStringLiteral(": ") + style.number(data.value(0, i))
                                                    : data.categories[i],
                                       style.colour(i)};
            return entries;
        }
        for (int i = 0; i < data.series.size(); ++i)
            if (!data.series[i].name.isEmpty()) entries << LegendEntry{data.series[i].name, style.colour(i)};
        return entries;
    }

    // Chart options give sizes in canvas pixels, and the page is measured in points.
    static qreal textSize(const ReportChartStyle& style) { return style.fontSize * kPointsPerCanvasPixel; }
    // At least a table row's height: text of 8 points gives 18, text of 12 gives 24.
    static qreal lineHeight(const ReportChartStyle& style) { return std::max(kRowHeight, textSize(style) * 2); }
    // 150 - 10 = 140, which leaves 5 points above and below the disc.
    static qreal pieSize() { return kChartHeight - 10; }

    qreal textWidth(const QString& line, const ReportChartStyle& style) {
        setFont(textSize(style), false);
        return QFontMetricsF(font_, painter_.device()).horizontalAdvance(line);
    }

    // The first 16 hold the swatch of 10 and a gap of 6, the last 16 part this entry from the next
    // in a row.
    qreal entryWidth(const LegendEntry& entry, const ReportChartStyle& style) { return 16 + textWidth(entry.name, style) + 16; }

    qreal legendColumnWidth(const QList<LegendEntry>& entries, const ReportChartStyle& style) {
        qreal widest = 0;
        for (const LegendEntry& entry : entries) widest = std::max(widest, entryWidth(entry, style));
        // The cap keeps long names from squeezing the plot; legendEntry shortens a name that no
        // longer fits.
        return std::min(widest, width_ * 0.35);
    }

    // The entries flow along rows at the reading start, as many rows as they need.
    int legendRowCount(const QList<LegendEntry>& entries, const ReportChartStyle& style, qreal width) {
        // Repeats the wrapping of legendRows without drawing, and the two must stay alike or
        // chartHeight is wrong. At width 499, three entries of 200 reach 212, then 412, and the
        // third would reach 612, so it takes a second row.
        int rows = entries.isEmpty() ? 0 : 1;
        qreal used = 12;
        for (const LegendEntry& entry : entries) {
            const qreal needed = std::min(entryWidth(entry, style), width - 12);
            // An entry that opens a row is never wrapped, however wide, because a fresh row would
            // not give it more space.
            if (used + needed > width && used > 12) ++rows, used = 12;
            used += needed;
        }
        return rows;
    }

    void legendRows(const QList<LegendEntry>& entries, const ReportChartStyle& style, const Span& span) {
        const qreal line = lineHeight(style);
        room(line);
        qreal used = 12;
        for (const LegendEntry& entry : entries) {
            const qreal needed = std::min(entryWidth(entry, style), span.width - 12);
            if (used + needed > span.width && used > 12) {
                y_ += line;
                // Asked row by row, so a legend may go on to the next page between two rows.
                room(line);
                used = 12;
            }
            legendEntry(entry, style, QRectF(at(span, used, needed), y_, needed, line));
            used += needed;
        }
        y_ += line;
    }

    void legendColumn(const QList<LegendEntry>& entries, const ReportChartStyle& style, const Span& span) {
        // Asks for no room and never turns the page; chart() has to put the cursor back to the
        // same page afterwards.
        for (const LegendEntry& entry : entries) {
            legendEntry(entry, style, QRectF(span.left, y_, span.width, lineHeight(style)));
            y_ += lineHeight(style);
        }
    }

    // A swatch and the name, at the reading start of the cell.
    void legendEntry(const LegendEntry& entry, const ReportChartStyle& style, const QRectF& cell) {
        const Span span{cell.left(), cell.width()};
        painter_.fillRect(QRectF(at(span, 0, 10), cell.center().y() - 5, 10, 10), entry.colour);
        setFont(textSize(style), false);
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(at(span, 16, cell.width() - 16), cell.top(), cell.width() - 16, cell.height()),
                          QFontMetricsF(font_, painter_.device()).elidedText(entry.name, Qt::ElideRight, cell.width() - 16),
                          lineOption());
    }

    void plotOf(const ReportSection& section, const ReportChartStyle& style, const Span& span) {
        if (lined(section))
            line(section, style, span);
        else if (circular(section))
            pie(section.chart, style, span, section.chartType == QLatin1String("DONUT"));
        else
            bars(section, style, span);
    }

    qreal plotHeight(const ReportSection& section, const ReportChartStyle& style, qreal width) {
        const qreal row = lineHeight(style);
        // The label angle depends on the plot's width, so the width passed in must be the one the
        // plot is drawn at. The left edge plays no part in the angle.
        if (lined(section))
            return kChartHeight + categoryBand(section.chart, style, categoryAngle(section.chart, style, Span{kMargin, width})) +
                   (style.xTitle.isEmpty() ? 0 : row);
        if (circular(section)) return kChartHeight;
        const bool titled = !style.xTitle.isEmpty() || !style.yTitle.isEmpty();
        // The title line is counted once, since both axis titles share it.
        return (titled ? row : 0) + section.chart.categories.size() * barRow(section, style);
    }

    static bool stacked(const ReportSection& section) { return section.chartType == QLatin1String("BAR_STACKED"); }

    // A category's row: one bar, or one thinner bar per series side by side.
    static qreal barRow(const ReportSection& section, const ReportChartStyle& style) {
        // With text of 9 points, three series side by side are 10 thick each, so the row is 3 * 10
        // + 6 = 36. Stacked, or with one series, the row is a plain line height.
        const qsizetype bars = stacked(section) ? 1 : std::max<qsizetype>(1, section.chart.series.size());
        return bars == 1 ? lineHeight(style) : bars * barThickness(section, style) + 6;
    }

    static qreal barThickness(const ReportSection& section, const ReportChartStyle& style) {
        const bool one = stacked(section) || section.chart.series.size() <= 1;
        // The 6 points taken off a single bar are the same 3 above and 3 below that barRow adds
        // around a group.
        return one ? lineHeight(style) - 6 : std::max(10.0, textSize(style) + 1);
    }

    // One row per category, each series' bar its share of the largest value (of the largest stack when stacked).
    void bars(const ReportSection& section, const ReportChartStyle& style, const Span& span) {
        const ChartData& data = section.chart;
        const bool stack = stacked(section);
        // Starts at 0 and negative values add nothing to a stack, so with no positive value it
        // stays 0 and the bars get no length.
        double top = 0;
        for (int i = 0; i < data.categories.size(); ++i) {
            double total = 0;
            for (int k = 0; k < data.series.size(); ++k) {
                total += std::max(0.0, data.value(k, i));
                top = std::max(top, data.value(k, i));
            }
            if (stack) top = std::max(top, total);
        }
        const qreal labelWidth = span.width * 0.3;
        // The 56 points hold a gap of 4 before the bar, 4 after it and 48 for the value, so the
        // value beside the longest bar ends exactly at the span's edge. On 499 points the labels
        // take 149.7 and the bars 293.3.
        const qreal barSpan = span.width - labelWidth - 56;
        const qreal row = barRow(section, style);
        const qreal thickness = barThickness(section, style);
        if (!style.xTitle.isEmpty() || !style.yTitle.isEmpty()) {
            setFont(textSize(style), true);
            painter_.drawText(QRectF(at(span, 0, labelWidth), y_, labelWidth, lineHeight(style)), style.xTitle, lineOption());
            painter_.drawText(QRectF(at(span, labelWidth + 4, barSpan), y_, barSpan, lineHeight(style)), style.yTitle,
                              QTextOption(Qt::AlignHCenter | Qt::AlignVCenter));
            y_ += lineHeight(style);
        }
        // The end away from the labels, which is the one to round; it changes sides with the
        // reading direction.
        const Qt::Edge end = rtl_ ? Qt::LeftEdge : Qt::RightEdge;
        for (int i = 0; i < data.categories.size(); ++i) {
            // Room is asked for one category at a time, so a long chart breaks between rows and
            // never inside one.
            room(row);
            setFont(textSize(style), false);
            painter_.drawText(QRectF(at(span, 0, labelWidth), y_, labelWidth, row), data.categories[i], lineOption());
            if (style.grid) {
                painter_.setPen(QPen(kGridColour, 0.6));
                for (const qreal share : {0.25, 0.5, 0.75}) {
                    const qreal gridX = at(span, labelWidth + 4 + barSpan * share, 0);
                    painter_.drawLine(QPointF(gridX, y_), QPointF(gridX, y_ + row));
                }
                // Back to black, as the values below are written with the painter's current pen.
                painter_.setPen(Qt::black);
            }
            qreal base = 0;
            // A stack rounds only its outer end.
            int outer = int(data.series.size()) - 1;
            while (stack && outer > 0 && data.value(outer, i) <= 0) --outer;
            painter_.setRenderHint(QPainter::Antialiasing, true);
            for (int k = 0; k < data.series.size(); ++k) {
                const double value = data.value(k, i);
                // With a largest value of 200 and a bar span of 293.3, a value of 50 is about 73.3
                // long. A negative value has no bar, though its number is still written.
                const qreal length = top > 0 ? barSpan * (std::max(0.0, value) / top) : 0;
                const qreal barTop = stack ? y_ + 3 : y_ + 3 + k * thickness;
                const qreal barHeight = stack ? row - 6 : thickness - (data.series.size() > 1 ? 1 : 0);
                const QRectF bar(at(span, labelWidth + 4 + base, length), barTop, length, barHeight);
                const qreal radius = !stack || k == outer ? style.barRadius * kPointsPerCanvasPixel : 0;
                if (length > 0) painter_.fillPath(roundedBar(bar, radius, end), style.colour(k));
                if (style.values) {
                    // Beside its bar; on its own stretch of the stack when stacked.
                    const qreal offset = stack ? labelWidth + 4 + base : labelWidth + 8 + length;
                    // This local hides the room() method for the rest of the block. A stack's
                    // number gets at least 24 points, even over a thinner stretch.
                    const qreal room = stack ? std::max<qreal>(length, 24) : 48;
                    painter_.drawText(QRectF(at(span, offset, room), barTop, room, barHeight), style.number(value),
                                      QTextOption((stack ? Qt::AlignHCenter : alignment()) | Qt::AlignVCenter));
                }
                // Only a stack moves the start of the next bar; bars side by side share one start
                // and differ in height on the page.
                if (stack) base += length;
            }
            painter_.setRenderHint(QPainter::Antialiasing, false);
            y_ += row;
        }
    }

    static constexpr qreal kLongestSlantedLabel = 90;

    // The axis numbers need 40 points, and the turned title beside them another 14.
    static qreal axisRoom(const ReportChartStyle& style) { return style.yTitle.isEmpty() ? 40 : 54; }

    qreal widestCategory(const ChartData& data, const ReportChartStyle& style) {
        qreal widest = 0;
        for (const QString& category : data.categories) widest = std::max(widest, textWidth(category, style));
        return widest;
    }

    // The labels' angle, from the room between two points of the plot beside the value axis.
    qreal categoryAngle(const ChartData& data, const ReportChartStyle& style, const Span& span) {
        // Uses the plain axis room and not the final inset of the plot, because that inset itself
        // depends on the angle. On 499 points without a vertical title, 499 - 40 - 12 = 447 is
        // left, so four categories stand 149 apart and a label may take 145.
        const qreal width = span.width - axisRoom(style) - 12;
        const qreal step = data.categories.size() > 1 ? width / (data.categories.size() - 1) : width;
        return style.labelAngle(widestCategory(data, style), step - 4);
    }

    // A slanted label reaches left of its point: the plot starts far enough in for the first one.
    QRectF linePlot(const ChartData& data, const ReportChartStyle& style, const Span& span, qreal top) {
        const qreal angle = categoryAngle(data, style, span);
        // The label's horizontal extent plus 6. A label cut to 90 points at 45 degrees reaches 90
        // * 0.707 + 6, about 69.6, which is more than the axis room and so moves the plot in.
        const qreal reach =
            angle > 0 && angle < 90
                ? std::min(widestCategory(data, style), kLongestSlantedLabel) * std::cos(angle * std::numbers::pi / 180) + 6
                : 0;
        const qreal inset = std::max(axisRoom(style), reach);
        // The plot is 134 high, with 10 points kept above it and 6 below within the chart's 150.
        return QRectF(span.left + inset, top + 10, span.width - inset - 12, kChartHeight - 16);
    }

    // The height under the plot that the category labels take at their angle.
    qreal categoryBand(const ChartData& data, const ReportChartStyle& style, qreal angle) {
        if (angle == 0) return lineHeight(style);
        const qreal radians = angle * std::numbers::pi / 180;
        // The label's vertical extent, the slanted thickness of its line, and 8 points of air. At
        // 45 degrees with text of 9 points and a label of 90 or more: 63.6 + 8.9 + 8, about 80.6.
        return std::min(widestCategory(data, style), kLongestSlantedLabel) * std::sin(radians) +
               textSize(style) * 1.4 * std::cos(radians) + 8;
    }

    // Every series joined left to right over the chart's width, each point marked with a dot.
    void line(const ReportSection& section, const ReportChartStyle& style, const Span& span) {
        const ChartData& data = section.chart;
        const qsizetype count = data.categories.size();
        // Both start at 0, so zero is always on the scale: values from 20 to 80 are drawn on 0 to
        // 80, values from -10 to 30 on -10 to 30.
        qreal low = 0, high = 0;
        for (int k = 0; k < data.series.size(); ++k)
            for (int i = 0; i < count; ++i) low = std::min(low, data.value(k, i)), high = std::max(high, data.value(k, i));
        const QRectF plot = linePlot(data, style, span, y_);
        const qreal angle = categoryAngle(data, style, span);
        setFont(textSize(style), false);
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
        // Absolute alignment keeps the numbers against the axis, which stays at the left in both
        // reading directions.
        const QTextOption atAxis(Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute);
        const qreal tick = textSize(style) * 1.4;
        painter_.drawText(QRectF(plot.left() - 44, plot.top() - tick / 2, 40, tick), style.number(high), atAxis);
        painter_.drawText(QRectF(plot.left() - 44, plot.bottom() - tick / 2, 40, tick), style.number(low), atAxis);
        if (!style.yTitle.isEmpty()) {
            // The title is drawn in a turned coordinate system around its own centre; restore()
            // puts the page's coordinates back for what follows.
            painter_.save();
            painter_.translate(span.left + 6, plot.center().y());
            painter_.rotate(-90);
            painter_.drawText(QRectF(-plot.height() / 2, -tick / 2, plot.height(), tick), style.yTitle,
                              QTextOption(Qt::AlignCenter));
            painter_.restore();
        }
        // A single category has no distance to divide, and its point goes to the middle of the
        // plot.
        const qreal step = count > 1 ? plot.width() / (count - 1) : 0;
        const auto xOf = [&](int i) {
            // Right to left, the first category stands at the right.
            const qreal offset = count > 1 ? i * step : plot.width() / 2;
            return rtl_ ? plot.right() - offset : plot.left() + offset;
        };
        const auto yOf = [&](double value) {
            // On a scale of 0 to 80 a value of 20 has share 0.25 and lies 33.5 points above the
            // bottom. When low equals high, which means only zeros, the line runs through the
            // middle instead of dividing by zero.
            const qreal share = high > low ? (value - low) / (high - low) : 0.5;
            return plot.bottom() - share * plot.height();
        };
        painter_.setRenderHint(QPainter::Antialiasing, true);
        for (int k = 0; k < data.series.size(); ++k) {
            QList<QPointF> points;
            for (int i = 0; i < count; ++i) points << QPointF(xOf(i), yOf(data.value(k, i)));
            const QPainterPath path = linePath(points, style.smooth);
            if (section.chartType == QLatin1String("AREA") && !points.isEmpty()) {
                // The canvas fills an area down to the axis at a third of the line's strength.
                QPainterPath area = path;
                // The outline runs from the last point down to the bottom and back under the
                // first, which closes the shape in either reading direction.
                area.lineTo(points.last().x(), plot.bottom());
                area.lineTo(points.first().x(), plot.bottom());
                area.closeSubpath();
                QColor fill = style.colour(k);
                fill.setAlphaF(0.3);
                painter_.fillPath(area, fill);
            }
            painter_.setPen(QPen(style.colour(k), 2));
            // drawPath would fill the line's shape with the brush left by the dots of the series
            // before, so the brush is cleared first.
            painter_.setBrush(Qt::NoBrush);
            painter_.drawPath(path);
            painter_.setBrush(style.colour(k));
            for (const QPointF& point : points) painter_.drawEllipse(point, 3, 3);
        }
        painter_.setBrush(Qt::NoBrush);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setPen(Qt::black);
        categoryLabels(data, style, plot, xOf, angle);
        if (style.values)
            for (int k = 0; k < data.series.size(); ++k)
                for (int i = 0; i < count; ++i)
                    painter_.drawText(QRectF(xOf(i) - 40, yOf(data.value(k, i)) - 4 - tick, 80, tick),
                                      style.number(data.value(k, i)), QTextOption(Qt::AlignHCenter | Qt::AlignBottom));
        // Must come to the same sum as plotHeight, which reserved the space.
        y_ += kChartHeight + categoryBand(data, style, angle);
        if (!style.xTitle.isEmpty()) {
            painter_.drawText(QRectF(plot.left(), y_, plot.width(), lineHeight(style)), style.xTitle,
                              QTextOption(Qt::AlignHCenter));
            y_ += lineHeight(style);
        }
    }

    // Under the plot, level, or slanted and turned as the options ask, each ending at its point.
    template <typename XOf>
    void categoryLabels(const ChartData& data, const ReportChartStyle& style, const QRectF& plot, const XOf& xOf, qreal angle) {
        setFont(textSize(style), false);
        const qreal tall = textSize(style) * 1.4;
        const QFontMetricsF metrics(font_, painter_.device());
        for (int i = 0; i < data.categories.size(); ++i) {
            if (angle == 0) {
                painter_.drawText(QRectF(xOf(i) - 60, plot.bottom() + 2, 120, lineHeight(style)), data.categories[i],
                                  QTextOption(Qt::AlignHCenter | Qt::AlignTop));
                continue;
            }
            painter_.save();
            // The origin moves to just under the point, and a negative angle turns
            // counter-clockwise, so text that ends at the origin runs down and to the left of it.
            painter_.translate(xOf(i), plot.bottom() + 4);
            painter_.rotate(-angle);
            const QString label = metrics.elidedText(data.categories[i], Qt::ElideRight, kLongestSlantedLabel);
            // The box lies left of the origin and is aligned absolutely to the right, so a short
            // label still ends at its point, in either script.
            painter_.drawText(QRectF(-kLongestSlantedLabel - 2, -tall / 2, kLongestSlantedLabel, tall), label,
                              QTextOption(Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute));
            painter_.restore();
        }
    }

    // One slice per category, its share of the total, at the reading start of its stretch; a donut's middle is open.
    void pie(const ChartData& data, const ReportChartStyle& style, const Span& span, bool hole) {
        const qsizetype count = data.categories.size();
        double total = 0;
        for (int i = 0; i < count; ++i) total += std::max(0.0, data.value(0, i));
        const qreal size = pieSize();
        const QRectF disc(at(span, 0, size), y_ + 5, size, size);
        // Clockwise from twelve o'clock, in sixteenths of a degree; the last slice closes the disc.
        constexpr int kFull = 360 * 16;
        int consumed = 0;
        setFont(textSize(style), false);
        for (int i = 0; i < count; ++i) {
            // With no positive value the slices are equal, which also avoids dividing by zero. A
            // negative value gets no share of the total.
            const double share = total > 0 ? std::max(0.0, data.value(0, i)) / total : 1.0 / count;
            // Rounding leaves a remainder that the last slice takes up: seven equal slices round
            // to 823 each, six make 4938, and the last gets 822, so no gap stays open.
            const int sweep = i + 1 == count ? kFull - consumed : int(std::lround(share * kFull));
            painter_.setPen(QPen(Qt::white, 1));
            painter_.setBrush(style.colour(i));
            // Qt counts angles counter-clockwise from three o'clock, so 90 degrees is the top and
            // a negative sweep goes clockwise.
            painter_.drawPie(disc, 90 * 16 - consumed, -sweep);
            if (style.values && !style.legend) {
                // Without a legend the value stands on its slice.
                const double middle = (90.0 - (consumed + sweep / 2.0) / 16.0) * std::numbers::pi / 180.0;
                // The sine is negated because y grows downwards. The label's centre is 0.32 * 140
                // = 44.8 from the disc's centre, outside a donut's hole of radius 38.5.
                const QPointF point = disc.center() + QPointF(std::cos(middle), -std::sin(middle)) * size * 0.32;
                painter_.setPen(Qt::black);
                painter_.drawText(QRectF(point.x() - 30, point.y() - 7, 60, 14), style.number(data.value(0, i)),
                                  QTextOption(Qt::AlignCenter));
            }
            consumed += sweep;
        }
        if (hole) {
            painter_.setPen(Qt::NoPen);
            // The hole is a white disc laid over the finished slices, so it has to come after them
            // and matches a white page only.
            painter_.setBrush(Qt::white);
            painter_.drawEllipse(disc.center(), size * 0.275, size * 0.275);
        }
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(Qt::black);
        y_ += kChartHeight;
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
            // Left before room() is called, so a text without a symbol neither turns the page nor
            // moves the cursor.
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

    // The left edge of a stretch `span` wide that starts `offset` from the reading start of `within`.
    qreal at(const Span& within, qreal offset, qreal span) const {
        // On the page's 499 points, a block 96 wide at offset 12 has its left edge at 60 left to
        // right, and at 48 + 499 - 12 - 96 = 439 right to left.
        return rtl_ ? within.left + within.width - offset - span : within.left + offset;
    }

    // The same on the page's whole width.
    qreal x(qreal offset, qreal span) const { return at(Span{kMargin, width_}, offset, span); }

    void setFont(qreal size, bool bold) {
        font_.setPointSizeF(size);
        font_.setBold(bold);
        painter_.setFont(font_);
    }

    void room(qreal height) {
        // Only the bottom margin is checked. A block higher than a whole page is not split; after
        // the turn it starts at the top and runs past the bottom, so callers cap or divide what
        // they ask for.
        if (y_ + height <= height_ - kMargin) return;
        newPage_();
        ++pages_;
        y_ = kMargin;
    }

    void row(const QStringList& cells, qreal cellWidth, bool bold) {
        room(kRowHeight);
        setFont(9, bold);
        for (int i = 0; i < cells.size(); ++i) {
            // Cells are placed from the reading start, so right to left the first column stands at
            // the right.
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
    int pages_ = 0;
};

}  // namespace

void drawReport(QPainter& painter, const QSizeF& page, const ReportDocument& document, const std::function<void()>& newPage) {
    PageWriter writer(painter, page, newPage, document.rightToLeft);
    writer.text(document.title, 18, true);
    writer.text(document.periodLine, 10);
    writer.gap(8);
    for (const ReportSection& section : document.sections) {
        // Must run before the title is written, or the title could stay alone at the foot of a
        // page. A chart without data needs only a line of text and is left out.
        if (section.kind == ReportSection::Kind::chart && !section.chart.isEmpty())
            writer.keepWithChart(section, kSectionTitleSize);
        writer.text(section.title, kSectionTitleSize, true);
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
            if (section.chart.isEmpty())
                writer.text(document.emptyText, 10, false, 12);
            else
                writer.chart(section);
            break;
        }
        writer.gap(10);
    }
}

QImage chartPicture(const ReportSection& section, bool rightToLeft) {
    // Drawn at the PDF's 72 dots per inch on a page as wide as the PDF's, then cut to the chart itself.
    const auto blank = [](int height) {
        QImage image(595, height, QImage::Format_RGB32);
        // 72 dots per inch come to 2835 per metre. Font metrics follow the device's resolution, so
        // the scratch image and the final one must share it, or the measured height would not fit.
        image.setDotsPerMeterX(int(std::lround(kResolution / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(kResolution / 0.0254)));
        image.fill(Qt::white);
        return image;
    };
    const std::function<void()> noPages = [] {};
    qreal height = 0;
    {
        QImage scratch = blank(1);
        QPainter painter(&scratch);
        // The page is high enough that room() never turns it while measuring; the image of one row
        // serves only as a device for the font metrics.
        height = PageWriter(painter, QSizeF(595, 1e6), noPages, rightToLeft)
                     .chartHeight(section, ReportChartStyle::of(section.chartOptions));
    }
    // chartHeight leaves the subtitle out, and the three extra rows, 54 points, are there to take
    // it. Too small an image would make room() send the cursor back to the top, over what is
    // already drawn, as the callback adds no page.
    QImage image = blank(int(2 * kMargin + height + 3 * kRowHeight));
    qreal bottom = 0;
    {
        QPainter painter(&image);
        PageWriter writer(painter, image.size(), noPages, rightToLeft);
        writer.chart(section);
        bottom = writer.y();
    }
    // Cut below and above the chart; its sides keep most of the margins, where a category's label may reach.
    return image.copy(QRect(kPictureLeft, kPictureTop, image.width() - 2 * kPictureLeft, int(bottom - kMargin) + 8));
}

void drawChartPicture(QPainter& painter, const ReportSection& section, bool rightToLeft) {
    const std::function<void()> noPages = [] {};
    painter.save();
    // Moves the drawing so that the corner chartPicture cuts at lands on the painter's origin. A
    // caller can place or scale the chart beforehand, as save and restore keep its own transform.
    painter.translate(-kPictureLeft, -kPictureTop);
    PageWriter(painter, QSizeF(595, 1e6), noPages, rightToLeft).chart(section);
    painter.restore();
}

QByteArray reportPdf(const ReportDocument& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // One painter unit is one point at this resolution, so the page size handed over in points
        // matches the drawing's coordinates.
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
