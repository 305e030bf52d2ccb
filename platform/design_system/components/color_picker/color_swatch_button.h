#pragma once

#include <QAbstractButton>
#include <QColor>

namespace nuvra::design {

// A round colour swatch to tap; a checked one wears a ring. An optional
// caption (a shade's name) is written on it in a readable colour.
class ColorSwatchButton : public QAbstractButton {
    Q_OBJECT
public:
    ColorSwatchButton(const QColor& color, const QString& caption, int diameter, QWidget* parent = nullptr);

    QColor color() const { return color_; }
    QSize sizeHint() const override { return {diameter_ + 6, diameter_ + 6}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    int diameter_;
};

// Whether dark marks read better than light ones on `color`.
bool prefersDarkForeground(const QColor& color);

}  // namespace nuvra::design
