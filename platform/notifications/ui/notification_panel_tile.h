#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/notifications/notification_records.h"

#include <QWidget>

class QLabel;

namespace nuvra {

class NotificationUnreadDot;

// One notification of the quick panel: the unread dot, the title on one
// line, up to two lines of body and the short time; a press opens it.
class NotificationPanelTile : public QWidget {
    Q_OBJECT
public:
    explicit NotificationPanelTile(NotificationItem item, QWidget* parent = nullptr);

    const NotificationItem& item() const { return item_; }
    // The dot keeps its place when the item is read; it is only see-through.
    bool showsUnreadDot() const { return !item_.isRead; }
    design::LineLimitedLabel* titleLabel() const { return title_; }
    design::LineLimitedLabel* bodyLabel() const { return body_; }
    QLabel* timeLabel() const { return time_; }

signals:
    void openRequested(const nuvra::NotificationItem& item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    NotificationItem item_;
    NotificationUnreadDot* dot_;
    design::LineLimitedLabel* title_;
    design::LineLimitedLabel* body_;
    QLabel* time_;
    QColor hover_;
    bool hovered_ = false;
    bool pressed_ = false;
};

// The item's time in local time as "2024-03-07 09:05".
QString notificationShortDate(const QDateTime& when);

}  // namespace nuvra
