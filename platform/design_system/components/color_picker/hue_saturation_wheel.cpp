/*
 * Paints a hue and saturation disc and turns mouse positions on it into colours. The angle is the
 * hue and the distance from the centre the saturation; hueSaturationAt() and pointOf() convert in
 * opposite directions and must stay inverse for the marker to sit where the user clicked. Picks
 * are stored and reported, while the setters just repaint.
 */
#include "platform/design_system/components/color_picker/hue_saturation_wheel.h"

#include <QConicalGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nuvra::design {

HueSaturationWheel::HueSaturationWheel(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::CrossCursor);
    setAccessibleName(QStringLiteral("Color wheel"));
}

void HueSaturationWheel::setHueSaturation(double hue, double saturation) {
    hue_ = std::clamp(hue, 0.0, 1.0);
    saturation_ = std::clamp(saturation, 0.0, 1.0);
    update();
}

void HueSaturationWheel::setValue(double value) {
    value_ = std::clamp(value, 0.0, 1.0);
    update();
}

// Never below 1, since hueSaturationAt() divides by it.
double HueSaturationWheel::radius() const { return std::max(1.0, std::min(width(), height()) / 2.0 - 6); }

QPointF HueSaturationWheel::centre() const { return {width() / 2.0, height() / 2.0}; }

QPointF HueSaturationWheel::hueSaturationAt(const QPointF& point) const {
    const QPointF offset = point - centre();
    // Screen y grows downwards; hues run counter-clockwise from the right, as the gradient does.
    double angle = std::atan2(-offset.y(), offset.x()) / (2 * std::numbers::pi);
    // atan2 gives -0.5 to 0.5 turns; a point straight below the centre gives -0.25, which becomes
    // hue 0.75.
    if (angle < 0) angle += 1;
    const double distance = std::hypot(offset.x(), offset.y()) / radius();
    // A tiny negative angle plus 1 can round to exactly 1, which is hue 0 again.
    return {angle >= 1 ? 0 : angle, std::min(1.0, distance)};
}

QPointF HueSaturationWheel::pointOf(double hue, double saturation) const {
    const double angle = hue * 2 * std::numbers::pi;
    return centre() + QPointF(std::cos(angle), -std::sin(angle)) * (saturation * radius());
}

void HueSaturationWheel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c = centre();
    const double r = radius();
    QConicalGradient hues(c, 0);
    // Seven stops a sixth apart, the last one red like the first, so the circle closes without a
    // seam.
    for (int i = 0; i <= 6; ++i) hues.setColorAt(i / 6.0, QColor::fromHsvF(i == 6 ? 0 : i / 6.0, 1, 1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(hues);
    painter.drawEllipse(c, r, r);
    // White fading out towards the edge produces the saturation over the pure hues.
    QRadialGradient whiteCentre(c, r);
    whiteCentre.setColorAt(0, Qt::white);
    whiteCentre.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(whiteCentre);
    painter.drawEllipse(c, r, r);
    // Black at 1 - value_ opacity darkens the disc to the current brightness: at 0.25 it covers 75
    // %.
    painter.setBrush(QColor::fromRgbF(0, 0, 0, 1 - value_));
    painter.drawEllipse(c, r, r);
    const QPointF marker = pointOf(hue_, saturation_);
    painter.setBrush(Qt::NoBrush);
    // A white ring over a wider black one shows on light and dark colours alike.
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(marker, 7, 7);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawEllipse(marker, 7, 7);
}

void HueSaturationWheel::mousePressEvent(QMouseEvent* event) { pickAt(event->position()); }

void HueSaturationWheel::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) pickAt(event->position());
}

void HueSaturationWheel::pickAt(const QPointF& point) {
    const QPointF picked = hueSaturationAt(point);
    setHueSaturation(picked.x(), picked.y());
    // The local variable hides the signal of the same name, so this-> is needed.
    emit this->picked(hue_, saturation_);
}

}  // namespace nuvra::design
