#pragma once

#include <QColor>
#include <QWidget>

namespace nuvra::design {

// A card's content area with an accent bar painted along its start edge.
class AccentBarBody : public QWidget {
public:
    explicit AccentBarBody(QWidget* parent = nullptr) : QWidget(parent) {}
    void setBar(const QColor& color, double width);
    QColor barColor() const { return color_; }
    QRectF barRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    double width_ = 4;
};

}  // namespace nuvra::design
