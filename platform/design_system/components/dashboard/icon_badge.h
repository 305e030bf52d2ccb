#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace nuvra::design {

// An icon on a tinted rounded square.
class IconBadge : public QWidget {
public:
    explicit IconBadge(QWidget* parent = nullptr);
    void setBadge(const QString& icon, int iconSize, const QColor& color, int padding, double radius);
    QString icon() const { return icon_; }
    QColor color() const { return color_; }
    // The square's fill: the icon's colour at alpha 25.
    QColor fill() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString icon_;
    QColor color_;
    int iconSize_ = 18;
    int padding_ = 6;
    double radius_ = 4;
};

}  // namespace nuvra::design
