#pragma once

#include "platform/theme/engine/visual_theme.h"

#include <QColor>
#include <QPalette>

namespace nuvra::theme {

QColor toQColor(const ThemeColor& color);

// The palette of a visual theme, for the Fusion style: page, text, field,
// button, selection, tooltip and placeholder roles, with a disabled group
// whose texts are faded.
QPalette paletteFor(const VisualTheme& theme);

}  // namespace nuvra::theme
