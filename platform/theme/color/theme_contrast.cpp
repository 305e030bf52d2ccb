/*
 * Measures how well colours read against each other and picks or adjusts colours to reach a wanted
 * contrast. Everything rests on relative luminance, which ignores alpha, so a translucent colour
 * has to go through compositeOver first if its painted look is to count. readableWarning judges a
 * colour by its worst background, then uses the mean luminance of the backgrounds to decide
 * whether to search darker or lighter tones. The functions keep no state between calls.
 */
#include "platform/theme/color/theme_contrast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nuvra::theme {
namespace {

constexpr double kReadableRatio = 4.5;

double linearChannel(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// The lowest ratio over the backgrounds, since one poor background is enough to make a colour
// unreadable. An empty list gives infinity, which would pass any threshold.
double worstContrast(const ThemeColor& color, const std::vector<ThemeColor>& backgrounds) {
    double worst = std::numeric_limits<double>::infinity();
    for (const auto& background : backgrounds) {
        worst = std::min(worst, contrastRatio(color, background));
    }
    return worst;
}

// Looks for the lightest passing tone, relying on contrast falling as lightness rises. low is
// either 0 or a lightness that passed, which is why the result is built from low and not from the
// last middle. The result is opaque whatever the alpha of the warning.
ThemeColor darkenUntilReadable(const HslColor& hsl, const std::vector<ThemeColor>& backgrounds) {
    // Hues from 38 upwards are replaced by 26, so 45 becomes 26 while 25 stays.
    const double hue = hsl.hue < 38.0 ? hsl.hue : 26.0;
    const double saturation = std::max(hsl.saturation, 0.85);
    double low = 0.0;
    double high = std::min(hsl.lightness, 0.55);
    for (int step = 0; step < 24; ++step) {
        const double middle = (low + high) / 2.0;
        const ThemeColor candidate = HslColor{1.0, hue, saturation, middle}.toColor();
        if (worstContrast(candidate, backgrounds) >= kReadableRatio) {
            low = middle;
        } else {
            high = middle;
        }
        // The range starts at 0.55 or less, so nine halvings at most bring it below 0.002 (0.55 /
        // 512 is about 0.001).
        if (high - low < 0.002) break;
    }
    return HslColor{1.0, hue, saturation, low}.toColor();
}

// Tests before each step, so it stops at the first passing tone. When none passes, it returns the
// last one tried, with a lightness of 0.95 up to just under 0.97.
ThemeColor lightenUntilReadable(const ThemeColor& warning, const HslColor& hsl, const std::vector<ThemeColor>& backgrounds) {
    ThemeColor current = warning;
    double lightness = hsl.lightness;
    while (lightness < 0.95) {
        if (worstContrast(current, backgrounds) >= kReadableRatio) break;
        lightness += 0.02;
        current = HslColor{hsl.alpha, hsl.hue, hsl.saturation, lightness}.toColor();
    }
    return current;
}

}  // namespace

double relativeLuminance(const ThemeColor& color) {
    return 0.2126 * linearChannel(color.red) + 0.7152 * linearChannel(color.green) + 0.0722 * linearChannel(color.blue);
}

double ThemeContrastEvaluator::contrastRatio(const ThemeColor& a, const ThemeColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ThemeColor ThemeContrastEvaluator::compositeOver(const ThemeColor& foreground, const ThemeColor& background) {
    // White is opaque, so the recursion goes one level deep at most.
    const ThemeColor base = background.alpha < 1.0 ? compositeOver(background, ThemeColor{1.0, 1.0, 1.0, 1.0}) : background;
    if (foreground.alpha >= 1.0) return foreground;
    if (foreground.alpha <= 0.0) return ThemeColor{1.0, base.red, base.green, base.blue};
    const double a = foreground.alpha;
    auto mix = [a](double fg, double bg) { return std::clamp(fg * a + bg * (1.0 - a), 0.0, 1.0); };
    return {1.0, mix(foreground.red, base.red), mix(foreground.green, base.green), mix(foreground.blue, base.blue)};
}

ThemeColor ThemeContrastEvaluator::selectOptimalTone(const std::vector<ThemeColor>& candidates, const ThemeColor& background,
                                                     const ThemeColor& fallback, bool preferClosest, double targetRatio) {
    if (candidates.empty()) return fallback;
    std::vector<double> ratios;
    ratios.reserve(candidates.size());
    for (const auto& candidate : candidates) ratios.push_back(contrastRatio(candidate, background));

    bool anyPasses = false;
    for (double ratio : ratios) anyPasses = anyPasses || ratio >= targetRatio;

    std::size_t best = candidates.size();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Failing candidates are skipped only when another one passes. If none passes, all stay in
        // play and the highest ratio wins, even with preferClosest; best is therefore set before
        // it is used as an index.
        if (anyPasses && ratios[i] < targetRatio) continue;
        if (best == candidates.size()) {
            best = i;
        } else if (anyPasses && preferClosest) {
            if (std::abs(ratios[i] - targetRatio) < std::abs(ratios[best] - targetRatio)) best = i;
        } else if (ratios[i] > ratios[best]) {
            best = i;
        }
    }
    return candidates[best];
}

double contrastRatio(const ThemeColor& a, const ThemeColor& b) { return ThemeContrastEvaluator::contrastRatio(a, b); }

ThemeColor readableWarning(const ThemeColor& warning, const std::vector<ThemeColor>& backgrounds) {
    // Returning here also keeps the mean below from dividing by zero.
    if (backgrounds.empty()) return warning;
    if (worstContrast(warning, backgrounds) >= kReadableRatio) return warning;
    double luminanceSum = 0.0;
    for (const auto& background : backgrounds) luminanceSum += relativeLuminance(background);
    const double meanLuminance = luminanceSum / double(backgrounds.size());
    const HslColor hsl = HslColor::fromColor(warning);
    if (meanLuminance > 0.4) return darkenUntilReadable(hsl, backgrounds);
    return lightenUntilReadable(warning, hsl, backgrounds);
}

}  // namespace nuvra::theme
