#pragma once

#include <QColor>
#include <QWidget>

namespace nuvra {

// The 8 pixel mark beside an unread title, level with the middle of its height
// (a caller may make it as tall as the title's line).
class NotificationUnreadDot final : public QWidget {
public:
    explicit NotificationUnreadDot(QWidget* parent = nullptr);
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

}  // namespace nuvra
