/*
 * Draws one icon centred on a rounded, faintly tinted square. setBadge stores the look, fixes the
 * widget's size from it and asks for a repaint; paintEvent then draws from the stored fields
 * alone.
 */
#include "platform/design_system/components/dashboard/icon_badge.h"

#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/icons.h"

#include <QPainter>

namespace nuvra::design {

IconBadge::IconBadge(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

void IconBadge::setBadge(const QString& icon, int iconSize, const QColor& color, int padding, double radius) {
    icon_ = icon;
    iconSize_ = iconSize;
    color_ = color;
    padding_ = padding;
    radius_ = radius;
    // The side is the icon plus padding on both edges: an 18 px icon with padding 6 gives a 30 by
    // 30 square, so the icon rectangle drawn at (padding, padding) sits exactly in the middle.
    setFixedSize(iconSize + 2 * padding, iconSize + 2 * padding);
    update();
}

QColor IconBadge::fill() const { return withAlpha(color_, 25); }

void IconBadge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill());
    p.drawRoundedRect(QRectF(rect()), radius_, radius_);
    paintIcon(p, QRectF(padding_, padding_, iconSize_, iconSize_), icon_, color_);
}

}  // namespace nuvra::design
