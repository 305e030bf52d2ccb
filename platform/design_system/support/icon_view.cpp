/*
 * Draws one icon in a fixed square that the setters resize. Both setters store their values first,
 * because sizeHint() reads them, then fix the new size and ask for a repaint; paintEvent() lays
 * the disc under the glyph.
 */
#include "platform/design_system/support/icon_view.h"

#include "platform/design_system/support/icons.h"

#include <QPainter>

namespace nuvra::design {

IconView::IconView(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

void IconView::setIcon(const QString& name, int size, const QColor& color) {
    name_ = name;
    size_ = size;
    color_ = color;
    setFixedSize(sizeHint());
    update();
}

void IconView::setDisc(std::optional<QColor> fill, int padding) {
    disc_ = fill;
    padding_ = padding;
    setFixedSize(sizeHint());
    update();
}

// Padding counts on both sides: size 18 with padding 7 gives 32 by 32.
QSize IconView::sizeHint() const { return QSize(size_ + 2 * padding_, size_ + 2 * padding_); }

void IconView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (disc_) {
        p.setPen(Qt::NoPen);
        p.setBrush(*disc_);
        p.drawEllipse(QRectF(rect()));
    }
    const QRectF area(QPointF(padding_, padding_), QSizeF(size_, size_));
    paintIcon(p, area, name_, color_);
}

}  // namespace nuvra::design
