/*
 * Paints a soft shadow as four translucent rounded rectangles that overlap most near the body.
 */
#include "platform/design_system/support/shadow_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace nuvra::design {

// Elevation 2 gives 3; from 8 upwards the extent stays at 12.
double shadowExtent(double elevation) { return elevation <= 0 ? 0 : std::min(12.0, elevation * 1.5); }

void paintElevationShadow(QPainter& painter, const QRectF& body, double radius, double elevation, QColor color) {
    if (elevation <= 0) return;
    const double extent = shadowExtent(elevation);
    const int layers = 4;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double baseAlpha = color.alphaF();
    // Elevation 4 has extent 6, so the spreads are 6, 4.5, 3 and 1.5, widest first.
    for (int i = layers; i >= 1; --i) {
        const double spread = extent * i / layers;
        QColor layer = color;
        layer.setAlphaF(float(baseAlpha * 0.35 / layers));
        painter.setBrush(layer);
        // The bottom grows by the full spread but the top by a quarter, so the shadow hangs
        // downwards.
        const QRectF r = body.adjusted(-spread / 2, -spread / 4, spread / 2, spread);
        painter.drawRoundedRect(r, radius + spread / 2, radius + spread / 2);
    }
    painter.restore();
}

}  // namespace nuvra::design
