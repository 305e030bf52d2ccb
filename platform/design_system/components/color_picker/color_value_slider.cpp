/*
 * Paints a brightness bar and turns mouse and arrow key input into a value from 0 to 1. Input goes
 * through pick(), which stores the value and reports it, while setValue() stores it silently so an
 * owner can set it without an echo. Painting and hit testing share track() and both mirror for
 * right to left layouts.
 */
#include "platform/design_system/components/color_picker/color_value_slider.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace nuvra::design {

ColorValueSlider::ColorValueSlider(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Brightness"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ColorValueSlider::setValue(double value) {
    value_ = std::clamp(value, 0.0, 1.0);
    update();
}

void ColorValueSlider::setHueSaturation(double hue, double saturation) {
    // QColor gives a hue of -1 for greys; clamping turns it into 0, which fromHsvF() accepts.
    hue_ = std::clamp(hue, 0.0, 1.0);
    saturation_ = std::clamp(saturation, 0.0, 1.0);
    update();
}

// The 10 px inset holds the handle, 9 px in radius plus half its 2 px pen. The minimum width of 1
// keeps valueAt() from dividing by zero.
QRectF ColorValueSlider::track() const { return QRectF(10, height() / 2.0 - 6, std::max(1, width() - 20), 12); }

double ColorValueSlider::valueAt(double x) const {
    const QRectF bar = track();
    double at = (x - bar.left()) / bar.width();
    if (layoutDirection() == Qt::RightToLeft) at = 1 - at;
    return std::clamp(at, 0.0, 1.0);
}

void ColorValueSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = track();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QLinearGradient fill(rtl ? bar.topRight() : bar.topLeft(), rtl ? bar.topLeft() : bar.topRight());
    fill.setColorAt(0, Qt::black);
    fill.setColorAt(1, QColor::fromHsvF(hue_, saturation_, 1));
    painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(bar, 6, 6);
    const double x = bar.left() + (rtl ? 1 - value_ : value_) * bar.width();
    painter.setPen(QPen(hasFocus() ? QColor(0x19, 0x76, 0xD2) : QColor(Qt::black), 2));
    painter.setBrush(QColor::fromHsvF(hue_, saturation_, value_));
    painter.drawEllipse(QPointF(x, bar.center().y()), 9, 9);
}

void ColorValueSlider::mousePressEvent(QMouseEvent* event) { pick(valueAt(event->position().x())); }

void ColorValueSlider::mouseMoveEvent(QMouseEvent* event) {
    // On a move event button() is empty, so the held buttons are tested.
    if (event->buttons() & Qt::LeftButton) pick(valueAt(event->position().x()));
}

void ColorValueSlider::keyPressEvent(QKeyEvent* event) {
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) {
        // Right raises the value left to right and lowers it right to left, where the bright end
        // is on the left.
        const bool up = (event->key() == Qt::Key_Right) != rtl;
        pick(value_ + (up ? 0.05 : -0.05));
        return;
    }
    QWidget::keyPressEvent(event);
}

void ColorValueSlider::pick(double value) {
    // Stored first, so the signal carries the clamped value.
    setValue(value);
    emit valueChanged(value_);
}

}  // namespace nuvra::design
