#include "platform/design_system/support/spinner_painter.h"

#include <QPainter>

namespace nuvra::design {

void paintSpinner(QPainter& painter, const QRectF& rect, const QColor& color, double strokeWidth, double phase) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double inset = strokeWidth / 2;
    const int start = int(-phase * 360.0 * 16);
    painter.drawArc(rect.adjusted(inset, inset, -inset, -inset), start, 270 * 16);
    painter.restore();
}

}  // namespace nuvra::design
