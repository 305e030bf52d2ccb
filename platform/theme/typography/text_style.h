#pragma once

#include "platform/theme/color/theme_color.h"

#include <QString>

#include <optional>

namespace nuvra::theme {

// How one kind of text looks. Unset fields inherit from the surrounding
// text. Sizes are in logical pixels; `height` is a multiple of the size.
struct TextStyle {
    std::optional<ThemeColor> color;
    std::optional<double> fontSize;
    // One of 100, 200, ..., 900.
    std::optional<int> fontWeight;
    std::optional<QString> fontFamily;
    std::optional<double> height;
    std::optional<double> letterSpacing;
    // The family's font files were loaded for this style by a font loader.
    bool boundToLoadedFont = false;
    // Drawn while `fontFamily` cannot be (still loading, or failed): the
    // bundled family of the language.
    std::optional<QString> fallbackFontFamily;

    TextStyle withColor(const ThemeColor& value) const;
    TextStyle withFontSize(double value) const;
    TextStyle withFontWeight(int value) const;

    // Size, colour, line height and letter spacing interpolate (a missing
    // value takes the other side's); everything else switches at t = 0.5.
    static TextStyle lerp(const TextStyle& a, const TextStyle& b, double t);

    bool operator==(const TextStyle&) const = default;
};

// The standard font weight with exactly this value (100 ... 900), if any.
std::optional<int> standardFontWeight(double value);

ThemeColor lerpColor(const ThemeColor& a, const ThemeColor& b, double t);
double lerpDouble(double a, double b, double t);

}  // namespace nuvra::theme
