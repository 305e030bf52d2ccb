/*
 * Converts a logical window rectangle to native pixels: at 120 DPI the scale is 1.25, so 10
 * becomes 12.5, cut to 12.
 */
#include "host/window_geometry.h"

namespace nuvra::host {

QRect scaledWindowRect(QPoint origin, QSize size, double dpi) {
    const double scale = dpi / 96.0;
    auto scaled = [scale](int value) { return static_cast<int>(value * scale); };
    return QRect(scaled(origin.x()), scaled(origin.y()), scaled(size.width()), scaled(size.height()));
}

}  // namespace nuvra::host
