/*
 * Measures how far two colours differ in brightness, by linearising their sRGB channels, weighting
 * them into a luminance and dividing the lighter by the darker.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/contrast_ratio.h"

#include <algorithm>
#include <cmath>

namespace nuvra {

namespace {

double linear(double channel) { return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4); }

}  // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double calculateContrastRatio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The added 0.05 keeps the divisor above zero: black against white gives 1.05 / 0.05 = 21, and
    // equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace nuvra
