/*
 * Paints a line chart in layers: axis frame, ticks and labels, the series in list order, then the
 * hover overlay on top. One AxisFrame is built per paint and handed to each step, so its plot and
 * axisTop put the labels, points and crosshair on the same scale. The hover is worked out from the
 * stored pointer during painting, not kept between paints, and its tooltip text is laid out first
 * because the box is sized from it.
 */
#include "platform/design_system/components/charts/line_chart_painter.h"

#include "platform/design_system/components/charts/axis_frame_painter.h"
#include "platform/design_system/components/charts/chart_scale.h"
#include "platform/design_system/components/charts/line_chart_geometry.h"

#include <QLinearGradient>
#include "platform/design_system/support/component_tokens.h"

#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace nuvra::design {

namespace {

// Returns a reference, so the fallback is static and outlives the call; a missing label list then
// acts as an empty one.
const QStringList& orEmpty(const NuvraChartLabels& labels) {
    static const QStringList none;
    return labels ? *labels : none;
}

void disc(QPainter& painter, QPointF centre, double radius, const QColor& color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(centre, radius, radius);
}

QTextCharFormat runFormat(const ChartColors& colors, const QColor& color, double size, int weight) {
    QTextCharFormat format;
    format.setFont(chartCanvasFont(colors.fontFamily, size, weight));
    format.setForeground(color);
    return format;
}

}  // namespace

// Refills the document from scratch, title first, then one block per hovered series. The hover
// must come from lineHover on the same input, as its indexes are taken to be valid for
// input.series and the values in it.
void fillLineTooltip(QTextDocument& document, const LineChartPaintInput& input, const LineHover& hover) {
    const ChartColors& c = input.colors;
    document.clear();
    document.setDocumentMargin(0);
    QTextOption option(Qt::AlignRight);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    QTextCursor cursor(&document);
    cursor.insertText(lineTooltipTitle(hover.index, orEmpty(input.fullXLabels), orEmpty(input.xLabels)),
                      runFormat(c, c.textSecondary, 11, 700));
    for (const LineHoverPoint& point : hover.points) {
        const NuvraChartSeries& series = input.series->at(point.series);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("\u25CF "), runFormat(c, series.color, 11, 400));
        cursor.insertText(series.name + QStringLiteral(": "), runFormat(c, c.textSecondary, 10, 400));
        cursor.insertText(chartNumberText(drawnChartValue(series.values[hover.index])), runFormat(c, c.textSecondary, 10, 700));
    }
    cursor.insertBlock();  // the last line ends with a break too
    // Sets the layout width to the widest line, so alignment works within the text's own width and
    // size() gives the tooltip box a tight fit.
    document.setTextWidth(document.idealWidth());
}

void LineChartPainter::paint(QPainter& painter, const QSizeF& size) const {
    if (!input_.series) return;
    const QStringList& labels = orEmpty(input_.xLabels);
    const AxisFrame frame = makeAxisFrame(AxisChartKind::line, size, chartDataMaximum(*input_.series), input_.unitLabel,
                                          !labels.isEmpty(), input_.xAxisTitle);
    painter.setRenderHint(QPainter::Antialiasing);
    paintAxisFrame(painter, frame, input_.colors, input_.unitLabel);
    const int count = int(labels.size());
    for (int index : lineLabelIndices(count)) {
        // Labels are spread by the label count, points by each series' own value count; the two
        // line up when the counts match.
        const double x = lineX(index, count, frame.plot);
        paintXTick(painter, frame, input_.colors, x);
        paintXLabel(painter, frame, input_.colors, labels[index], x, kLineFirstLabelStart, size.width());
    }
    paintXAxisTitle(painter, frame, input_.colors, input_.xAxisTitle);
    for (const NuvraChartSeries& series : *input_.series) paintSeries(painter, frame, series);
    if (const auto hover = lineHover(*input_.series, frame.plot, frame.axisTop, input_.pointer)) {
        paintHover(painter, frame, *hover, size.width());
    }
}

void LineChartPainter::paintSeries(QPainter& painter, const AxisFrame& frame, const NuvraChartSeries& series) const {
    if (series.values.isEmpty()) return;
    const ChartPlot& plot = frame.plot;
    const QList<QPointF> points = linePoints(series.values, plot, frame.axisTop);
    const QPainterPath path = linePath(points, input_.options.straightSegments);
    if (input_.options.showArea && points.size() >= 2) {
        // Runs over the whole plot, not the series' own height, so a given height fades equally in
        // every series.
        QLinearGradient fill(QPointF(0, plot.top), QPointF(0, plot.bottom()));
        fill.setColorAt(0, withOpacity(series.color, 0.24));
        fill.setColorAt(1, withOpacity(series.color, 0.01));
        painter.fillPath(lineAreaPath(path, points, plot.bottom()), fill);
    }
    // Without this the brush left by a marker of an earlier series would fill the line's path.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(series.color, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    if (input_.options.showMarkers) {
        for (const QPointF& point : points) {
            // The white disc on top leaves a coloured ring 2 wide.
            disc(painter, point, 4, series.color);
            disc(painter, point, 2, Qt::white);
        }
    }
    if (!input_.options.showValueLabels) return;
    const QFont font = chartCanvasFont(input_.colors.fontFamily, 9, 700);
    for (int index : lineValueLabelIndices(series.values)) {
        const QString text = chartNumberText(drawnChartValue(series.values[index]));
        const QSizeF textSize = chartTextSize(text, font);
        // Values and points share indexes, since linePoints makes one point per value.
        const QPointF& point = points[index];
        drawChartText(painter, text, font, series.color, QPointF(point.x() - textSize.width() / 2, point.y() - 16));
    }
}

void LineChartPainter::paintHover(QPainter& painter, const AxisFrame& frame, const LineHover& hover, double canvasWidth) const {
    const ChartColors& c = input_.colors;
    painter.setPen(QPen(withOpacity(c.border, 0.75), 1));
    painter.drawLine(QPointF(hover.x, frame.plot.top), QPointF(hover.x, frame.plot.bottom()));
    for (const LineHoverPoint& point : hover.points) {
        const QColor color = input_.series->at(point.series).color;
        // Largest first: each disc covers the middle of the one before, leaving a halo, a ring and
        // a white centre.
        disc(painter, point.point, 6, withOpacity(color, 0.4));
        disc(painter, point.point, 4, color);
        disc(painter, point.point, 2, Qt::white);
    }
    QTextDocument text;
    fillLineTooltip(text, input_, hover);
    // The box is 16 larger than the text in each dimension, which the shift by 8 below splits into
    // even padding.
    const QRectF box = lineTooltipBox(hover.x, text.size(), canvasWidth, frame.plot);
    painter.setPen(QPen(withOpacity(c.border, 0.9), 1));
    painter.setBrush(c.cardBackground);
    painter.drawRoundedRect(box, 6, 6);
    // drawContents paints from the origin, so the painter is moved; save and restore keep the
    // shift from reaching later drawing.
    painter.save();
    painter.translate(box.left() + 8, box.top() + 8);
    text.drawContents(&painter);
    painter.restore();
}

}  // namespace nuvra::design
