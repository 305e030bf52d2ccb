/*
 * Hands out the token set a theme carries, or one shared built-in light set when the theme is null
 * or has none.
 */
#include "platform/theme/engine/visual_theme.h"

namespace nuvra::theme {

std::shared_ptr<const NuvraTheme> NuvraThemeExtension::builtInLight() {
    static const auto light = std::make_shared<const NuvraTheme>(buildLightNuvraTheme(ColorScheme::standardLight()));
    return light;
}

std::shared_ptr<const NuvraTheme> NuvraThemeExtension::nuvra(const VisualTheme* theme) {
    if (theme != nullptr && theme->nuvra) return theme->nuvra;
    return builtInLight();
}

}  // namespace nuvra::theme
