#pragma once

#include <QColor>
#include <QWidget>

namespace nuvra::design {

// A painted bar from black to the full-brightness colour; the position is
// the colour's value (brightness, 0..1). Follows the layout direction.
class ColorValueSlider : public QWidget {
    Q_OBJECT
public:
    explicit ColorValueSlider(QWidget* parent = nullptr);

    // Moves the handle without reporting.
    void setValue(double value);
    double value() const { return value_; }
    // The colour at full brightness the bar runs to.
    void setHueSaturation(double hue, double saturation);
    // The value under an x position.
    double valueAt(double x) const;

    QSize sizeHint() const override { return {200, 28}; }

signals:
    void valueChanged(double value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF track() const;
    void pick(double value);

    double value_ = 1;
    double hue_ = 0;
    double saturation_ = 0;
};

}  // namespace nuvra::design
