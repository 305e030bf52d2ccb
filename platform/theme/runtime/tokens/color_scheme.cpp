/*
 * Builds the fixed light scheme from a few base colours and fills the remaining roles by copying
 * ones already set. The order of the assignments therefore matters: a role has to be set before
 * another copies it.
 */
#include "platform/theme/runtime/tokens/color_scheme.h"

namespace nuvra::theme {

ColorScheme ColorScheme::standardLight() {
    const ThemeColor white = argb(0xFFFFFFFF);
    const ThemeColor black = argb(0xFF000000);
    ColorScheme s;
    s.brightness = Brightness::light;
    s.primary = argb(0xFF6200EE);
    s.onPrimary = white;
    s.secondary = argb(0xFF03DAC6);
    s.onSecondary = black;
    s.error = argb(0xFFB00020);
    s.onError = white;
    s.surface = white;
    s.onSurface = black;
    s.primaryContainer = s.primary;
    s.onPrimaryContainer = s.onPrimary;
    s.secondaryContainer = s.secondary;
    s.onSecondaryContainer = s.onSecondary;
    // The copies chain: secondary 0xFF03DAC6 passes to tertiary here and from there to
    // tertiaryContainer, so moving this line below that one would copy an unset tertiary.
    s.tertiary = s.secondary;
    s.onTertiary = s.onSecondary;
    s.tertiaryContainer = s.tertiary;
    s.onTertiaryContainer = s.onTertiary;
    s.errorContainer = s.error;
    s.onErrorContainer = s.onError;
    s.onSurfaceVariant = s.onSurface;
    s.outline = s.onSurface;
    s.outlineVariant = s.onSurface;
    s.surfaceDim = s.surfaceBright = s.surface;
    s.inverseSurface = s.onSurface;
    s.onInverseSurface = s.surface;
    s.inversePrimary = s.onPrimary;
    s.surfaceContainerLowest = s.surfaceContainerLow = s.surfaceContainer = s.surfaceContainerHigh = s.surfaceContainerHighest =
        s.surface;
    // Set from black directly, so a changed onSurface would not reach them.
    s.shadow = s.scrim = black;
    return s;
}

}  // namespace nuvra::theme
