#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/notifications/notification_records.h"
#include "platform/notifications/ui/notification_unread_dot.h"

#include <QColor>
#include <QWidget>

class QLabel;

namespace nuvra {

class NotificationChip;

// The colour of a priority: danger, warning, info, else the primary colour.
QColor notificationPriorityColor(const design::ControlTheme& theme, const QString& priority);

// One notification of the inbox: raised while unread, flat once read. A tap
// asks to open it; its close button asks to dismiss it. The list keeps one
// card per notification and hands it the newer copy of its item.
class NotificationCard : public QWidget {
    Q_OBJECT
public:
    explicit NotificationCard(QWidget* parent = nullptr);

    void setItem(const NotificationItem& item);
    const NotificationItem& item() const { return item_; }

    design::NuvraCard* surface() const { return surface_; }
    QLabel* titleLabel() const { return title_; }
    QWidget* unreadDot() const { return dot_; }
    design::LineLimitedLabel* bodyLabel() const { return body_; }
    NotificationChip* categoryChip() const { return category_; }
    NotificationChip* priorityChip() const { return priority_; }
    QLabel* timeLabel() const { return time_; }
    design::IconView* iconTile() const { return tile_; }
    design::NuvraIconButton* dismissButton() const { return dismiss_; }

signals:
    void openRequested(const nuvra::NotificationItem& item);
    void dismissRequested(const nuvra::NotificationItem& item);

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();

    NotificationItem item_;
    design::NuvraCard* surface_;
    design::IconView* tile_;
    QLabel* title_;
    NotificationUnreadDot* dot_;
    design::LineLimitedLabel* body_;
    NotificationChip* category_;
    NotificationChip* priority_;
    design::IconView* clock_;
    QLabel* time_;
    design::NuvraIconButton* dismiss_;
};

}  // namespace nuvra
