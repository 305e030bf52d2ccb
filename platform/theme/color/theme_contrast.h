#pragma once

#include "platform/theme/color/theme_color.h"

#include <vector>

namespace nuvra::theme {

// WCAG 2 relative luminance of the red, green and blue of `color`.
double relativeLuminance(const ThemeColor& color);

class ThemeContrastEvaluator {
public:
    // From 1 to 21; the order of the arguments does not matter.
    static double contrastRatio(const ThemeColor& a, const ThemeColor& b);
    // The opaque colour seen when `foreground` is painted over `background`;
    // a translucent background is first laid over white.
    static ThemeColor compositeOver(const ThemeColor& foreground, const ThemeColor& background);
    // One of `candidates` (ties go to the earlier one), or `fallback` when
    // there are none.
    static ThemeColor selectOptimalTone(const std::vector<ThemeColor>& candidates, const ThemeColor& background,
                                        const ThemeColor& fallback, bool preferClosest, double targetRatio);
};

double contrastRatio(const ThemeColor& a, const ThemeColor& b);

// A variant of `warning` that reads at 4.5:1 on every background: darkened
// by bisection on light backgrounds, lightened in steps on dark ones.
ThemeColor readableWarning(const ThemeColor& warning, const std::vector<ThemeColor>& backgrounds);

}  // namespace nuvra::theme
