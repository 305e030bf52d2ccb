/*
 * Paints a screen in the theme's canvas colour through its palette, with auto fill on so that the
 * colour is drawn, and returns the column that callers fill.
 */
#include "platform/support/presentation/support_screen_canvas.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QPalette>

namespace nuvra {

QVBoxLayout* supportCanvasColumn(QWidget* screen) {
    const design::ControlTheme theme = design::controlThemeFor(screen);
    screen->setAutoFillBackground(true);
    QPalette canvas = screen->palette();
    canvas.setColor(QPalette::Window, theme.canvas);
    screen->setPalette(canvas);
    auto* root = design::flushColumn(screen);
    return root;
}

}  // namespace nuvra
