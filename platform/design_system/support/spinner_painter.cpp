/*
 * Draws a three-quarter arc turned by a phase, and makes the animation that supplies that phase.
 */
#include "platform/design_system/support/spinner_painter.h"

#include <QVariantAnimation>

#include <QPainter>

namespace nuvra::design {

void paintSpinner(QPainter& painter, const QRectF& rect, const QColor& color, double strokeWidth, double phase) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen straddles its path, so half its width is taken off to keep the stroke inside `rect`.
    const double inset = strokeWidth / 2;
    // Qt counts sixteenths of a degree, counter-clockwise; the minus turns the arc clockwise, so
    // phase 0.25 gives -1440, a quarter turn.
    const int start = int(-phase * 360.0 * 16);
    painter.drawArc(rect.adjusted(inset, inset, -inset, -inset), start, 270 * 16);
    painter.restore();
}

QVariantAnimation* makeSpinnerAnimation(QObject* owner, std::function<void(double)> onPhase) {
    auto* spin = new QVariantAnimation(owner);
    spin->setStartValue(0.0);
    spin->setEndValue(1.0);
    spin->setDuration(900);
    // Loops until stopped; the caller must start it.
    spin->setLoopCount(-1);
    QObject::connect(spin, &QVariantAnimation::valueChanged, owner,
                     [onPhase = std::move(onPhase)](const QVariant& v) { onPhase(v.toDouble()); });
    return spin;
}

}  // namespace nuvra::design
