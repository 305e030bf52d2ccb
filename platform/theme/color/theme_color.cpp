/*
 * Converts colours between packed 32-bit values, components from 0 to 1, and HSL. Unpacking
 * divides each byte by 255 and packing rounds back, so a packed value survives the round trip
 * unchanged. The two HSL conversions undo each other up to floating-point rounding, and both pass
 * alpha through untouched.
 */
#include "platform/theme/color/theme_color.h"

#include <algorithm>
#include <cmath>

namespace nuvra::theme {
namespace {

double channel(quint32 argb, int shift) { return double((argb >> shift) & 0xFFu) / 255.0; }

// Clamping comes before scaling so that an out-of-range component cannot spill into the
// neighbouring byte when argb32 shifts and joins them. 0.5 becomes 127.5 and rounds to 128.
quint32 byte(double component) { return quint32(std::lround(std::clamp(component, 0.0, 1.0) * 255.0)); }

}  // namespace

ThemeColor ThemeColor::fromArgb32(quint32 argb) {
    return {channel(argb, 24), channel(argb, 16), channel(argb, 8), channel(argb, 0)};
}

quint32 ThemeColor::argb32() const { return (byte(alpha) << 24) | (byte(red) << 16) | (byte(green) << 8) | byte(blue); }

HslColor HslColor::fromColor(const ThemeColor& color) {
    const double r = color.red, g = color.green, b = color.blue;
    const double maxC = std::max({r, g, b});
    const double minC = std::min({r, g, b});
    const double delta = maxC - minC;
    const double lightness = (maxC + minC) / 2.0;
    double hue = 0.0;
    double saturation = 0.0;
    // A grey has no spread between its channels; skipping it avoids dividing by zero and leaves
    // hue and saturation at 0.
    if (delta > 0.0) {
        if (maxC == r) {
            hue = 60.0 * std::fmod((g - b) / delta, 6.0);
        } else if (maxC == g) {
            hue = 60.0 * ((b - r) / delta + 2.0);
        } else {
            hue = 60.0 * ((r - g) / delta + 4.0);
        }
        // fmod keeps the sign of its input, so reds leaning to blue come out negative: r=1, g=0,
        // b=0.5 gives -30, which becomes 330.
        if (hue < 0.0) hue += 360.0;
        const double denominator = 1.0 - std::abs(2.0 * lightness - 1.0);
        saturation = denominator > 0.0 ? std::clamp(delta / denominator, 0.0, 1.0) : 0.0;
    }
    return {color.alpha, hue, saturation, lightness};
}

ThemeColor HslColor::toColor() const {
    const double chroma = (1.0 - std::abs(2.0 * lightness - 1.0)) * saturation;
    const double sector = std::fmod(hue, 360.0) / 60.0;
    // Hue 45 is sector 0.75, so with full saturation and lightness 0.5 the second channel is 0.75,
    // giving #FFBF00.
    const double secondary = chroma * (1.0 - std::abs(std::fmod(sector, 2.0) - 1.0));
    const double match = lightness - chroma / 2.0;
    double r = 0.0, g = 0.0, b = 0.0;
    if (sector < 1.0) {
        r = chroma, g = secondary;
    } else if (sector < 2.0) {
        r = secondary, g = chroma;
    } else if (sector < 3.0) {
        g = chroma, b = secondary;
    } else if (sector < 4.0) {
        g = secondary, b = chroma;
    } else if (sector < 5.0) {
        r = secondary, b = chroma;
    } else {
        r = chroma, b = secondary;
    }
    auto clamp01 = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return {alpha, clamp01(r + match), clamp01(g + match), clamp01(b + match)};
}

}  // namespace nuvra::theme
