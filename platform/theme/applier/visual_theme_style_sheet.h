#pragma once

#include "platform/theme/engine/visual_theme.h"

#include <QString>

namespace nuvra::theme {

// Dynamic properties the style sheet keys on.
inline constexpr char kButtonVariantProperty[] = "nuvraVariant";  // "outlined", "text"
inline constexpr char kCardProperty[] = "nuvraCard";              // true on card frames
inline constexpr char kErrorProperty[] = "nuvraError";            // true on fields in error

// The one style sheet of a visual theme, laid over Fusion: shapes, borders
// and state colours of buttons, fields, drop-downs, cards, dialogs, tables,
// tabs, menus, progress bars and tooltips. Hover, pressed, focus and
// disabled are pseudo-states, so a theme change applies it once.
QString styleSheetFor(const VisualTheme& theme);

// "rgba(r, g, b, a)" for a style sheet.
QString cssColor(const ThemeColor& color);

}  // namespace nuvra::theme
