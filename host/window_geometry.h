#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace nuvra::host {

// The window's rectangle on a monitor of the given DPI: origin and size in
// logical pixels, each multiplied by DPI / 96 and truncated.
QRect scaledWindowRect(QPoint origin, QSize size, double dpi);

}  // namespace nuvra::host
