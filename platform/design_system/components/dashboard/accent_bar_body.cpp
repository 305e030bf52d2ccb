/*
 * Paints a card body's accent bar: setBar() stores colour and width and requests a repaint, and
 * paintEvent() draws the rectangle that barRect() also gives callers, worked out afresh from the
 * current size and direction.
 */
#include "platform/design_system/components/dashboard/accent_bar_body.h"

#include "platform/design_system/components/dashboard/kpi_card_layout.h"

#include <QPainter>

namespace nuvra::design {

void AccentBarBody::setBar(const QColor& color, double width) {
    color_ = color;
    width_ = width;
    update();
}

QRectF AccentBarBody::barRect() const { return accentBarRect(QSizeF(size()), width_, layoutDirection()); }

void AccentBarBody::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color_);
    p.drawRoundedRect(barRect(), 2, 2);
}

}  // namespace nuvra::design
