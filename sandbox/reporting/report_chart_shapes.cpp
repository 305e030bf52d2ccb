/*
 * Builds the painter paths of a chart's bars and lines from plain geometry, with no state kept
 * between calls. roundedBar traces a bar clockwise from its top left, bending just the corners at
 * the value's end. linePath joins points by segments or by cubic curves.
 */
#include "sandbox/reporting/report_chart_shapes.h"

#include <algorithm>

namespace nuvra::sandbox::reporting {

QPainterPath roundedBar(const QRectF& bar, qreal radius, Qt::Edge end) {
    const bool across = end == Qt::LeftEdge || end == Qt::RightEdge;
    // A 100 by 12 bar with radius 16 gets r = 6, half its shorter side, and a negative radius
    // gives 0. The bar's sides must not be negative, as std::clamp needs an upper bound no lower
    // than 0.
    const qreal r =
        std::clamp(radius, 0.0, std::min(across ? bar.height() : bar.width(), across ? bar.width() : bar.height()) / 2);
    QPainterPath path;
    if (r <= 0) {
        path.addRect(bar);
        return path;
    }
    // Traced corner by corner: uniting a rounded rectangle with a square one
    // lost the bar altogether at some places on the page.
    const qreal topLeft = end == Qt::LeftEdge || end == Qt::TopEdge ? r : 0;
    const qreal topRight = end == Qt::RightEdge || end == Qt::TopEdge ? r : 0;
    const qreal bottomRight = end == Qt::RightEdge || end == Qt::BottomEdge ? r : 0;
    const qreal bottomLeft = end == Qt::LeftEdge || end == Qt::BottomEdge ? r : 0;
    const qreal d = 2 * r;
    path.moveTo(bar.left() + topLeft, bar.top());
    path.lineTo(bar.right() - topRight, bar.top());
    // Qt counts arc angles counter-clockwise from three o'clock, so 90 with a sweep of -90 runs
    // clockwise from the corner circle's top to its right side, where the next edge begins.
    if (topRight > 0) path.arcTo(QRectF(bar.right() - d, bar.top(), d, d), 90, -90);
    path.lineTo(bar.right(), bar.bottom() - bottomRight);
    if (bottomRight > 0) path.arcTo(QRectF(bar.right() - d, bar.bottom() - d, d, d), 0, -90);
    path.lineTo(bar.left() + bottomLeft, bar.bottom());
    if (bottomLeft > 0) path.arcTo(QRectF(bar.left(), bar.bottom() - d, d, d), 270, -90);
    path.lineTo(bar.left(), bar.top() + topLeft);
    if (topLeft > 0) path.arcTo(QRectF(bar.left(), bar.top(), d, d), 180, -90);
    path.closeSubpath();
    return path;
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
        // The ends have no outer neighbour, so the clamped indexes reuse the end point itself
        // there. For (0,100), (50,20), (100,80), the second segment's first control point is
        // (50,20) + (100,-20)/6, about (66.7, 16.7).
        QPointF first = from + (to - before) / 6;
        QPointF second = to - (after - from) / 6;
        // That 16.7 is raised to 20 here. A cubic curve stays within the hull of its four points,
        // so bounding both control heights bounds the curve.
        first.setY(std::clamp(first.y(), low, high));
        second.setY(std::clamp(second.y(), low, high));
        path.cubicTo(first, second, to);
    }
    return path;
}

}  // namespace nuvra::sandbox::reporting
