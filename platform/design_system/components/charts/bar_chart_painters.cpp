/*
 * Paints the grouped and the plain bar chart from the input each painter holds. Both paint methods
 * return early without data, then build the frame for the given size, paint it, lay the bars and
 * their texts over it and finish with the axis title. No layout is kept between calls, so a new
 * canvas size needs no extra step.
 */
#include "platform/design_system/components/charts/bar_chart_painters.h"

#include "platform/design_system/components/charts/axis_frame_painter.h"
#include "platform/design_system/components/charts/bar_chart_geometry.h"
#include "platform/design_system/components/charts/chart_scale.h"

#include <QFontMetricsF>
#include <QPainter>

namespace nuvra::design {

namespace {

void fillBar(QPainter& painter, const QRectF& bar, const QColor& color) {
    // The painter still carries the pen of whatever was drawn before, which would outline the bar.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(bar, 4, 4);
}

// A value centred over a bar, its top `lift` above the bar's top.
void paintValueAbove(QPainter& painter, const QRectF& bar, double value, const QFont& font, const QColor& color, double lift) {
    // Prints the value as drawn, so the number agrees with the bar's height.
    const QString text = chartNumberText(drawnChartValue(value));
    const double width = chartTextSize(text, font).width();
    drawChartText(painter, text, font, color, QPointF(bar.center().x() - width / 2, bar.top() - lift));
}

}  // namespace

QString barCategoryLabel(const QString& label, const QFont& font, double slotWidth) {
    return QFontMetricsF(font).elidedText(label, Qt::ElideRight, slotWidth);
}

void GroupedBarChartPainter::paint(QPainter& painter, const QSizeF& size) const {
    if (!input_.series) return;
    QList<NuvraChartSeries> kept;
    for (const NuvraChartSeries& s : *input_.series) {
        // A series without values is left out before slots are counted: of three series with one
        // empty, each group is divided between two bars.
        if (!s.values.isEmpty()) kept.append(s);
    }
    if (kept.isEmpty()) return;
    // A null label list counts as an empty one, and the frame then keeps no room for x labels.
    const QStringList labels = input_.xLabels ? *input_.xLabels : QStringList();
    const AxisFrame frame =
        makeAxisFrame(AxisChartKind::line, size, chartDataMaximum(kept), input_.unitLabel, !labels.isEmpty(), input_.xAxisTitle);
    painter.setRenderHint(QPainter::Antialiasing);
    paintAxisFrame(painter, frame, input_.colors, input_.unitLabel);
    // The first kept series sets the number of groups. It has at least one value, so groups is
    // never zero here.
    const int groups = int(kept.first().values.size());
    const GroupedBarGeometry geometry = groupedBarGeometry(frame.plot.width, groups, int(kept.size()));
    const QFont valueFont = chartCanvasFont(input_.colors.fontFamily, 8.5, 700);
    for (int group = 0; group < groups; ++group) {
        for (int slot = 0; slot < kept.size(); ++slot) {
            const NuvraChartSeries& series = kept[slot];
            // A shorter series leaves its slot blank in the later groups, and the other bars keep
            // their places.
            if (group >= series.values.size()) continue;
            const double value = series.values[group];
            const QRectF bar = geometry.bar(group, slot, value, frame.axisTop, frame.plot);
            fillBar(painter, bar, series.color);
            if (input_.options.showValueLabels && groupedBarShowsValue(bar.width(), value, bar.height())) {
                paintValueAbove(painter, bar, value, valueFont, series.color, 12);
            }
        }
        // There may be fewer labels than groups; the size check must come first, as it guards
        // labels[group] below.
        if (group < labels.size() && groupedGroupGetsLabel(group, groups)) {
            const double centre = geometry.groupCentre(group, frame.plot);
            paintXTick(painter, frame, input_.colors, centre);
            paintXLabel(painter, frame, input_.colors, labels[group], centre, kGroupedFirstLabelStart, size.width());
        }
    }
    paintXAxisTitle(painter, frame, input_.colors, input_.xAxisTitle);
}

bool chartInputsDiffer(const BarChartPaintInput& a, const BarChartPaintInput& b) {
    // The data is compared by address, which stays cheap for long lists: a new list with equal
    // contents counts as different, and a change made inside the same list would go unnoticed.
    return a.data.get() != b.data.get() || a.colors != b.colors || a.unitLabel != b.unitLabel || a.xAxisTitle != b.xAxisTitle ||
           a.options != b.options || a.pointer != b.pointer;
}

void BarChartPainter::paint(QPainter& painter, const QSizeF& size) const {
    if (!input_.data || input_.data->isEmpty()) return;
    const QList<NuvraBarDatum>& data = *input_.data;
    // Room for x labels is asked for even when showCategoryLabels is off, so switching that option
    // does not move the plot.
    const AxisFrame frame =
        makeAxisFrame(AxisChartKind::bar, size, chartDataMaximum(data), input_.unitLabel, true, input_.xAxisTitle);
    painter.setRenderHint(QPainter::Antialiasing);
    paintAxisFrame(painter, frame, input_.colors, input_.unitLabel);
    const int count = int(data.size());
    const double slot = barChartSlotWidth(count, frame.plot);
    const QFont valueFont = chartCanvasFont(input_.colors.fontFamily, 10, 700);
    const QFont labelFont = chartLabelFont(input_.colors);
    for (int i = 0; i < count; ++i) {
        const NuvraBarDatum& datum = data[i];
        const QRectF bar = barChartBar(i, count, datum.value, frame.axisTop, frame.plot);
        fillBar(painter, bar, datum.color);
        // Zero has no bar to stand on, so it gets no number.
        if (input_.options.showValueLabels && drawnChartValue(datum.value) > 0) {
            paintValueAbove(painter, bar, datum.value, valueFont, datum.color, 14);
        }
        if (input_.options.showCategoryLabels) {
            // Cut to the slot's width so that neighbouring labels do not run into each other.
            const QString label = barCategoryLabel(datum.label, labelFont, slot);
            // Measured after the cut, so that the text actually shown is centred under the bar.
            const double width = chartTextSize(label, labelFont).width();
            drawChartText(painter, label, labelFont, input_.colors.textSecondary,
                          QPointF(bar.center().x() - width / 2, frame.plot.bottom() + 6));
        }
    }
    paintXAxisTitle(painter, frame, input_.colors, input_.xAxisTitle);
}

}  // namespace nuvra::design
