/*
 * Draws a donut chart from a shared data list: the geometry helpers give the ring and the arcs,
 * and the painter strokes them with a pen as wide as the ring. Without a positive total it draws
 * nothing.
 */
#include "platform/design_system/components/charts/donut_chart_painter.h"

#include "platform/design_system/components/charts/donut_geometry.h"

#include <QPainter>

namespace nuvra::design {

bool DonutChartPainter::shouldRepaint(const ChartPainter& previous) const {
    const auto* old = dynamic_cast<const DonutChartPainter*>(&previous);
    return !old || old->data_.get() != data_.get();
}

void DonutChartPainter::paint(QPainter& painter, const QSizeF& size) const {
    if (!data_ || donutTotal(*data_) <= 0) return;
    const DonutRing ring = donutRing(size);
    // The stroke lies half inside and half outside this circle: in a 190 wide box, 79.8 plus 15.2
    // reaches the edge at 95.
    const QRectF circle(ring.centre - QPointF(ring.radius, ring.radius), QSizeF(2 * ring.radius, 2 * ring.radius));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, qRound(0.04 * 255)), ring.thickness));
    painter.drawEllipse(circle);
    for (const DonutArc& arc : donutArcs(*data_)) {
        const QtArcAngles angles = qtArcAngles(arc.start, arc.span);
        painter.setPen(QPen(data_->at(arc.index).color, ring.thickness, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(circle, angles.start16, angles.span16);
    }
}

}  // namespace nuvra::design
