/*
 * Decides whether two variants are the same down to the bits of their numbers. A family of
 * overloads walks the token structures field by field until it reaches plain values, where doubles
 * are compared by bit pattern and JSON goes to identicalJson. identicalFrameInputs combines that
 * walk with ordinary equality, and both must agree.
 */
#include "platform/theme/compiler/identical_tokens.h"

#include <bit>
#include <cstdint>

namespace nuvra::theme {

namespace {

// Comparing bits separates 0.0 from -0.0, which == treats as equal, and lets a NaN match another
// with the same bits, which == does not.
bool same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool same(qint64 a, qint64 b) { return a == b; }
bool same(bool a, bool b) { return a == b; }
bool same(const QString& a, const QString& b) { return a == b; }
bool same(const QStringList& a, const QStringList& b) { return a == b; }
bool same(const Json& a, const Json& b) { return identicalJson(a, b); }
// Declared before the templates below, which compare maps of them.
bool same(const TypographyStyle& a, const TypographyStyle& b);
bool same(const ShadowToken& a, const ShadowToken& b);

// Two empty optionals are equal. Presence is compared first, so by the time the values are read, a
// value in a means one in b.
template <typename T>
bool same(const std::optional<T>& a, const std::optional<T>& b) {
    return a.has_value() == b.has_value() && (!a || same(*a, *b));
}

// Compares by position, so the same entries in another order count as different: {x, y} does not
// match {y, x}.
template <typename T>
bool same(const OrderedMap<T>& a, const OrderedMap<T>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto& [keyA, valueA] = a.entries()[i];
        const auto& [keyB, valueB] = b.entries()[i];
        if (keyA != keyB || !same(valueA, valueB)) return false;
    }
    return true;
}

// The struct overloads name their fields by hand. A field added to one of these structs needs a
// line here as well, or a difference that only the bits show would go unnoticed in it.
bool same(const ThemePalette& a, const ThemePalette& b) {
    return same(a.materialFamilies, b.materialFamilies) && same(a.semantic, b.semantic) && same(a.status, b.status) &&
           same(a.chartColors, b.chartColors) && same(a.heatmap, b.heatmap);
}

bool same(const TypographyStyle& a, const TypographyStyle& b) {
    return same(a.size, b.size) && same(a.weight, b.weight) && same(a.lineHeight, b.lineHeight) &&
           same(a.letterSpacing, b.letterSpacing) && same(a.family, b.family);
}

bool same(const ThemeTypography& a, const ThemeTypography& b) {
    return same(a.fontFamilies, b.fontFamilies) && same(a.fontScale, b.fontScale) && same(a.sizes, b.sizes) &&
           same(a.weights, b.weights) && same(a.styles, b.styles);
}

bool same(const ShadowToken& a, const ShadowToken& b) {
    return same(a.x, b.x) && same(a.y, b.y) && same(a.blur, b.blur) && same(a.color, b.color);
}

bool same(const ThemeShape& a, const ThemeShape& b) {
    return same(a.radius, b.radius) && same(a.elevation, b.elevation) && same(a.borders, b.borders) && same(a.shadows, b.shadows);
}

bool same(const ThemeLayout& a, const ThemeLayout& b) {
    return same(a.spacing, b.spacing) && same(a.breakpoints, b.breakpoints) && same(a.grid, b.grid) &&
           same(a.containerWidths, b.containerWidths);
}

bool same(const ThemeMotion& a, const ThemeMotion& b) {
    return same(a.durationsMs, b.durationsMs) && same(a.easings, b.easings) && same(a.transitions, b.transitions) &&
           same(a.reduceMotion, b.reduceMotion);
}

bool same(const ThemeAccessibility& a, const ThemeAccessibility& b) {
    return same(a.minimumContrastRatio, b.minimumContrastRatio) && same(a.targetContrastRatio, b.targetContrastRatio) &&
           same(a.focusVisible, b.focusVisible) && same(a.screenReaderOptimized, b.screenReaderOptimized) &&
           same(a.highContrast, b.highContrast) && same(a.options, b.options);
}

// Entry point of the walk for a variant's tokens; extra is free-form JSON and is therefore
// compared by type, order and bits.
bool same(const ThemeDesignTokens& a, const ThemeDesignTokens& b) {
    return same(a.palette, b.palette) && same(a.typography, b.typography) && same(a.shape, b.shape) && same(a.layout, b.layout) &&
           same(a.motion, b.motion) && same(a.accessibility, b.accessibility) && same(a.extra, b.extra);
}

}  // namespace

bool identicalJson(const Json& a, const Json& b) {
    // Integer and floating-point numbers have different JSON types, so 1 and 1.0 part here, before
    // any comparison of values could call them equal.
    if (a.type() != b.type()) return false;
    if (a.is_number_float()) return same(a.get<double>(), b.get<double>());
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        // Both iterators advance together. The sizes were found equal above, so checking ia
        // against its end is enough to keep ib in range.
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            if (ia.key() != ib.key() || !identicalJson(*ia, *ib)) return false;
        }
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!identicalJson(a[i], b[i])) return false;
        }
        return true;
    }
    // What remains are values without nested parts or floating-point numbers, such as strings,
    // booleans, integers and null, for which == is exact once the types match.
    return a == b;
}

bool identicalFrameInputs(const ThemeVariant& a, const ThemeVariant& b) {
    // == first covers any field added later; the rest tells apart what == does not.
    const bool equalFields =
        a.id == b.id && a.code == b.code && a.type == b.type && a.extendsVariantId == b.extendsVariantId && a.tokens == b.tokens;
    // Equality alone would accept 0.0 for -0.0, and the walk alone would miss a field it does not
    // list. The cheaper result is tested first, so the walk runs only for variants that are
    // already equal.
    return equalFields && same(a.tokens, b.tokens);
}

}  // namespace nuvra::theme
