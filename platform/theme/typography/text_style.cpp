/*
 * Copies, blends and compares the values text styles are made of. TextStyle::lerp takes one side
 * whole and then overwrites the fields that can be blended, using lerpOptional to handle unset
 * values.
 */
#include "platform/theme/typography/text_style.h"

#include <cmath>

namespace nuvra::theme {
namespace {

template <typename T>
std::optional<T> lerpOptional(const std::optional<T>& a, const std::optional<T>& b, double t,
                              T (*mix)(const T&, const T&, double)) {
    // With one side unset there is nothing to mix, so the set value holds for every t: 14 against
    // unset gives 14 throughout. Both unset stays unset.
    if (a && b) return mix(*a, *b, t);
    return a ? a : b;
}

// lerpOptional takes a pointer to a function with reference parameters, while lerpDouble takes its
// numbers by value; this adapts it.
double mixDouble(const double& a, const double& b, double t) { return lerpDouble(a, b, t); }
ThemeColor mixColor(const ThemeColor& a, const ThemeColor& b, double t) { return lerpColor(a, b, t); }

}  // namespace

TextStyle TextStyle::withColor(const ThemeColor& value) const {
    TextStyle copy = *this;
    copy.color = value;
    return copy;
}

TextStyle TextStyle::withFontSize(double value) const {
    TextStyle copy = *this;
    copy.fontSize = value;
    return copy;
}

TextStyle TextStyle::withFontWeight(int value) const {
    TextStyle copy = *this;
    copy.fontWeight = value;
    return copy;
}

TextStyle TextStyle::lerp(const TextStyle& a, const TextStyle& b, double t) {
    // Weight, family, fallback family and the bound flag come from the same side, so the flag
    // keeps describing the family it was set for. At exactly 0.5 that side is b.
    const TextStyle& discrete = t < 0.5 ? a : b;
    TextStyle out = discrete;
    out.color = lerpOptional(a.color, b.color, t, &mixColor);
    out.fontSize = lerpOptional(a.fontSize, b.fontSize, t, &mixDouble);
    out.height = lerpOptional(a.height, b.height, t, &mixDouble);
    out.letterSpacing = lerpOptional(a.letterSpacing, b.letterSpacing, t, &mixDouble);
    return out;
}

std::optional<int> standardFontWeight(double value) {
    for (int weight = 100; weight <= 900; weight += 100) {
        // Nothing is rounded here: 700 gives 700, while 650 or 699.6 gives nullopt. Callers
        // wanting tolerance round first.
        if (value == double(weight)) return weight;
    }
    return std::nullopt;
}

// t is not clamped, so values outside 0 to 1 extrapolate. From 8 to 16 at 0.25: 6 + 4 = 10.
double lerpDouble(double a, double b, double t) { return a * (1.0 - t) + b * t; }

ThemeColor lerpColor(const ThemeColor& a, const ThemeColor& b, double t) {
    return ThemeColor{lerpDouble(a.alpha, b.alpha, t), lerpDouble(a.red, b.red, t), lerpDouble(a.green, b.green, t),
                      lerpDouble(a.blue, b.blue, t)};
}

}  // namespace nuvra::theme
