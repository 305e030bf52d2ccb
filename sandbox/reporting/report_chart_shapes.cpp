#include "sandbox/reporting/report_chart_shapes.h"

#include <algorithm>

namespace nuvra::sandbox::reporting {

QPainterPath roundedBar(const QRectF& bar, qreal radius, Qt::Edge end) {
    const bool across = end == Qt::LeftEdge || end == Qt::RightEdge;
    const qreal r =
        std::clamp(radius, 0.0, std::min(across ? bar.height() : bar.width(), across ? bar.width() : bar.height()) / 2);
    QPainterPath path;
    if (r <= 0) {
        path.addRect(bar);
        return path;
    }
    // A rounded rectangle with the corners of the axis' side squared again.
    path.addRoundedRect(bar, r, r);
    QRectF square = bar;
    switch (end) {
    case Qt::RightEdge: square.setRight(bar.right() - r); break;
    case Qt::LeftEdge: square.setLeft(bar.left() + r); break;
    case Qt::TopEdge: square.setTop(bar.top() + r); break;
    case Qt::BottomEdge: square.setBottom(bar.bottom() - r); break;
    }
    QPainterPath squared;
    squared.addRect(square);
    return path.united(squared).simplified();
}

QPainterPath linePath(const QList<QPointF>& points, bool smooth) {
    QPainterPath path;
    if (points.isEmpty()) return path;
    path.moveTo(points.first());
    for (int i = 1; i < points.size(); ++i) {
        if (!smooth) {
            path.lineTo(points[i]);
            continue;
        }
        // Catmull-Rom tangents, kept within the segment's own heights so a curve never overshoots.
        const QPointF& before = points[std::max(0, i - 2)];
        const QPointF& from = points[i - 1];
        const QPointF& to = points[i];
        const QPointF& after = points[std::min<int>(int(points.size()) - 1, i + 1)];
        const qreal low = std::min(from.y(), to.y());
        const qreal high = std::max(from.y(), to.y());
        QPointF first = from + (to - before) / 6;
        QPointF second = to - (after - from) / 6;
        first.setY(std::clamp(first.y(), low, high));
        second.setY(std::clamp(second.y(), low, high));
        path.cubicTo(first, second, to);
    }
    return path;
}

}  // namespace nuvra::sandbox::reporting
