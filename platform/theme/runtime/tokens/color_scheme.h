#pragma once

#include "platform/theme/color/theme_color.h"

namespace nuvra::theme {

enum class Brightness { light, dark };

// The Material-style colour roles of a visual theme.
struct ColorScheme {
    Brightness brightness = Brightness::light;
    ThemeColor primary, onPrimary, primaryContainer, onPrimaryContainer;
    ThemeColor secondary, onSecondary, secondaryContainer, onSecondaryContainer;
    ThemeColor tertiary, onTertiary, tertiaryContainer, onTertiaryContainer;
    ThemeColor error, onError, errorContainer, onErrorContainer;
    ThemeColor surface, onSurface, onSurfaceVariant;
    ThemeColor outline, outlineVariant;
    ThemeColor surfaceDim, surfaceBright;
    ThemeColor inverseSurface, onInverseSurface, inversePrimary;
    ThemeColor surfaceContainerLowest, surfaceContainerLow, surfaceContainer, surfaceContainerHigh, surfaceContainerHighest;
    ThemeColor shadow, scrim;

    bool isDark() const { return brightness == Brightness::dark; }

    // The standard light scheme: primary 0xFF6200EE, on-primary white,
    // secondary 0xFF03DAC6, on-secondary black, error 0xFFB00020, on-error
    // white, surface white, on-surface black; the other roles derive from
    // those.
    static ColorScheme standardLight();

    bool operator==(const ColorScheme&) const = default;
};

inline ThemeColor argb(quint32 value) { return ThemeColor::fromArgb32(value); }

}  // namespace nuvra::theme
