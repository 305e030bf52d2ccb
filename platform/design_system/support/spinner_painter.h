#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace nuvra::design {

// A circular progress arc at `phase` (0..1 of a turn).
void paintSpinner(QPainter& painter, const QRectF& rect, const QColor& color, double strokeWidth, double phase);

}  // namespace nuvra::design
