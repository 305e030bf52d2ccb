/*
 * Paints a filled circle in the stored colour; setting a colour schedules the repaint.
 */
#include "platform/notifications/ui/notification_unread_dot.h"

#include <QPainter>

namespace nuvra {

NotificationUnreadDot::NotificationUnreadDot(QWidget* parent) : QWidget(parent) { setFixedSize(8, 8); }

void NotificationUnreadDot::setColor(const QColor& color) {
    color_ = color;
    update();
}

void NotificationUnreadDot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    // At height 20 the circle starts at (20 - 8) / 2.0 = 6.
    painter.drawEllipse(QRectF(0, (height() - 8) / 2.0, 8, 8));
}

}  // namespace nuvra
