/*
 * Paints a rounded block of fixed size in the theme's border colour, which is looked up at each
 * paint, so a restyle needs only a repaint.
 */
#include "platform/design_system/components/cards/nuvra_skeleton.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QPainter>

#include <cmath>

namespace nuvra::design {

NuvraSkeleton::NuvraSkeleton(double width, double height, double radius, QWidget* parent) : QWidget(parent), radius_(radius) {
    // Rounds to whole pixels, so a width of 99.5 becomes 100, not 99.
    setFixedSize(int(std::round(width)), int(std::round(height)));
    setAccessibleName(QStringLiteral("loading"));
    watchRestyle(this, [this] { update(); });
}

void NuvraSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(controlThemeFor(this).border);
    p.drawRoundedRect(QRectF(rect()), radius_, radius_);
}

}  // namespace nuvra::design
