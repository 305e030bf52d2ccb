#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace nuvra::sandbox::reporting {

// A bar whose two corners at its `end` edge (the value's end, away from the
// axis) are rounded by `radius`, at most half the bar's thickness.
QPainterPath roundedBar(const QRectF& bar, qreal radius, Qt::Edge end);

// The line through the points: straight segments, or curves that pass
// through every point without rising above or sinking below its neighbours.
QPainterPath linePath(const QList<QPointF>& points, bool smooth);

}  // namespace nuvra::sandbox::reporting
