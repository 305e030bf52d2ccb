/*
 * Builds a horizontal line whose plain frame is drawn in the palette's WindowText colour, which is
 * why the parent's outline-variant colour is put there at building.
 */
#include "platform/design_system/support/themed_divider.h"

#include "platform/design_system/support/control_theme.h"

#include <QFrame>
#include <QPalette>

namespace nuvra::design {

QFrame* themedDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, controlThemeFor(parent).outlineVariant);
    line->setPalette(palette);
    return line;
}

}  // namespace nuvra::design
