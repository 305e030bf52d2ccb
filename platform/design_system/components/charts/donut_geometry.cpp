/*
 * Turns chart values into ring sizes, slice arcs, Qt angles and legend text. Values go through
 * drawnChartValue before they are summed, drawn or printed, so the total, the arcs and the legend
 * agree on what counts. Arcs run clockwise in radians until qtArcAngles converts them.
 */
#include "platform/design_system/components/charts/donut_geometry.h"

#include "platform/design_system/components/charts/chart_scale.h"

#include <cmath>
#include <numbers>

namespace nuvra::design {

DonutRing donutRing(QSizeF box) {
    const double thickness = 0.16 * box.width();
    return {thickness, (box.width() - thickness) / 2, QPointF(box.width() / 2, box.height() / 2)};
}

QList<DonutArc> donutArcs(const QList<NuvraBarDatum>& data) {
    QList<DonutArc> arcs;
    const double total = donutTotal(data);
    // Guards the division below: empty or all-zero data has no shares.
    if (total <= 0) return arcs;
    double start = -std::numbers::pi / 2;
    for (int i = 0; i < data.size(); ++i) {
        const double value = drawnChartValue(data[i].value);
        if (value <= 0) continue;
        const double sweep = value * 2 * std::numbers::pi / total;
        const double span = sweep - kDonutSliceGap;
        // With a total of 4, a value of 1 sweeps pi/2 and draws pi/2 - 0.04, starting 0.02 late so
        // the gap is split between neighbours.
        if (span > 0) arcs.append({i, start + kDonutSliceGap / 2, span});
        start += sweep;
    }
    return arcs;
}

QtArcAngles qtArcAngles(double startRadians, double spanRadians) {
    const double toSixteenths = 180.0 / std::numbers::pi * 16;
    // Both signs flip because Qt counts angles counter-clockwise: -pi/2, twelve o'clock, becomes
    // 1440.
    return {int(std::lround(-startRadians * toSixteenths)), int(std::lround(-spanRadians * toSixteenths))};
}

double donutTotal(const QList<NuvraBarDatum>& data) {
    double total = 0;
    for (const NuvraBarDatum& datum : data) total += drawnChartValue(datum.value);
    return total;
}

QString donutLegendText(const NuvraBarDatum& datum, double total) {
    const double value = drawnChartValue(datum.value);
    const QString share = total > 0 ? QString::number(std::llround(value / total * 100)) : QStringLiteral("0");
    return QStringLiteral("%1 (%2 \u2022 %3%)").arg(datum.label, QString::number(qint64(std::trunc(value))), share);
}

}  // namespace nuvra::design
