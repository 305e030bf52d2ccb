#include "platform/support/presentation/support_screen_canvas.h"

#include "platform/design_system/support/control_theme.h"

#include <QPalette>

namespace nuvra {

QVBoxLayout* supportCanvasColumn(QWidget* screen) {
    const design::ControlTheme theme = design::controlThemeFor(screen);
    screen->setAutoFillBackground(true);
    QPalette canvas = screen->palette();
    canvas.setColor(QPalette::Window, theme.canvas);
    screen->setPalette(canvas);
    auto* root = new QVBoxLayout(screen);
    root->setContentsMargins(0, 0, 0, 0);
    return root;
}

}  // namespace nuvra
