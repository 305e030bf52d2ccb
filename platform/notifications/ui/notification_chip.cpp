/*
 * Draws a pill-shaped label sized by its text and font, which setChip stores for both sizeHint and
 * paintEvent.
 */
#include "platform/notifications/ui/notification_chip.h"

#include <QFontMetrics>
#include <QPainter>

namespace nuvra {
namespace {

constexpr int kPadH = 8;
constexpr int kPadV = 3;

}  // namespace

NotificationChip::NotificationChip(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

void NotificationChip::setChip(const QString& text, const Look& look) {
    text_ = text;
    look_ = look;
    setAccessibleName(text);
    // With a Fixed policy the chip gets room for a new text only when the layout asks for sizeHint
    // again.
    updateGeometry();
    update();
}

QSize NotificationChip::sizeHint() const {
    const QFontMetrics metrics(look_.font);
    // A text 40 wide in a font 14 high gives 56 by 20.
    return {metrics.horizontalAdvance(text_) + 2 * kPadH, metrics.height() + 2 * kPadV};
}

void NotificationChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixel keeps the outline's full width inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = box.height() / 2;
    painter.setPen(QPen(look_.outline, 1));
    painter.setBrush(look_.fill);
    painter.drawRoundedRect(box, radius, radius);
    painter.setPen(look_.text);
    painter.setFont(look_.font);
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

}  // namespace nuvra
