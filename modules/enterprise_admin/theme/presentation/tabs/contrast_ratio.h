#pragma once

#include <QColor>

namespace nuvra {

// Relative luminance (0 to 1) of the colour's sRGB channels; alpha is ignored.
double relativeLuminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05): 1 to 21, in either order.
double calculateContrastRatio(const QColor& first, const QColor& second);

}  // namespace nuvra
