#pragma once

#include <QPointF>
#include <QWidget>

namespace nuvra::design {

// A painted colour disc: the angle is the hue, the distance from the centre
// the saturation. Reports every pick while the mouse is pressed or moved.
class HueSaturationWheel : public QWidget {
    Q_OBJECT
public:
    explicit HueSaturationWheel(QWidget* parent = nullptr);

    // Each 0..1; moves the marker without reporting.
    void setHueSaturation(double hue, double saturation);
    // The brightness the disc is drawn at (0..1).
    void setValue(double value);
    double hue() const { return hue_; }
    double saturation() const { return saturation_; }

    // Hue and saturation under a point; points outside the disc take its edge.
    QPointF hueSaturationAt(const QPointF& point) const;
    QPointF pointOf(double hue, double saturation) const;

    QSize sizeHint() const override { return {200, 200}; }
    QSize minimumSizeHint() const override { return {120, 120}; }

signals:
    void picked(double hue, double saturation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    double radius() const;
    QPointF centre() const;
    void pickAt(const QPointF& point);

    double hue_ = 0;
    double saturation_ = 0;
    double value_ = 1;
};

}  // namespace nuvra::design
