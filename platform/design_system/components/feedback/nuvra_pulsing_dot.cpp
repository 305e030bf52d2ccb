/*
 * Paints a centred dot whose size follows an animation it does not own; each new value triggers a
 * repaint, and paintEvent reads the current scale itself. pulse must be non-null and outlive the
 * dot's painting, as it is kept as a raw pointer.
 */
#include "platform/design_system/components/feedback/nuvra_pulsing_dot.h"

#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace nuvra::design {

NuvraPulsingDot::NuvraPulsingDot(QVariantAnimation* pulse, QColor colour, qreal radius, QWidget* parent)
    : QWidget(parent), pulse_(pulse), colour_(colour), radius_(radius) {
    // Room for the largest scale of the pulse.
    const int side = int(std::ceil(radius * 2 * 1.3));
    // A radius of 4 gives 10.4, so a side of 11; a scale above 1.3 could be clipped.
    setFixedSize(side, side);
    connect(pulse, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void NuvraPulsingDot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour_);
    const qreal scale = pulse_->state() == QAbstractAnimation::Running ? pulse_->currentValue().toReal() : 1.0;
    const qreal radius = radius_ * scale;
    painter.drawEllipse(QPointF(width() / 2.0, height() / 2.0), radius, radius);
}

}  // namespace nuvra::design
