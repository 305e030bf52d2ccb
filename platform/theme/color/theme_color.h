#pragma once

#include <QtGlobal>

namespace nuvra::theme {

// An sRGB colour with each component a real number from 0 to 1.
struct ThemeColor {
    double alpha = 1.0;
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;

    // From a 32-bit AARRGGBB value (the layout of QRgb).
    static ThemeColor fromArgb32(quint32 argb);
    // The nearest 32-bit AARRGGBB value, for QColor::fromRgba.
    quint32 argb32() const;

    bool operator==(const ThemeColor&) const = default;
};

// Hue in degrees (0..360), saturation and lightness 0..1, with the CSS
// conversions; an achromatic colour has hue 0.
struct HslColor {
    double alpha = 1.0;
    double hue = 0.0;
    double saturation = 0.0;
    double lightness = 0.0;

    static HslColor fromColor(const ThemeColor& color);
    ThemeColor toColor() const;
};

}  // namespace nuvra::theme
