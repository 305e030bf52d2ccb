#pragma once

// Colour helpers the My Work page's parts share.

#include <QColor>

namespace nuvra::MyWorkPageColors {

// `color` at the opacity `alpha` (0 to 1).
inline QColor tinted(QColor color, double alpha) {
    color.setAlphaF(alpha);
    return color;
}

}  // namespace nuvra::MyWorkPageColors
